#pragma once
// Gives one test a fresh temporary folder and points the simulated user's folders into it
// (LOCALAPPDATA and APPDATA), so that keys and files never touch the real home folder. Every
// variable it changes is put back, and the folder removed, when it goes away.
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace quorbin::os::test {

class FolderSandbox {
 public:
  FolderSandbox() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorbin-os-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    set("LOCALAPPDATA", (root_ / "local").string());
    set("APPDATA", (root_ / "roaming").string());
  }
  ~FolderSandbox() {
    for (const auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  FolderSandbox(const FolderSandbox&) = delete;
  FolderSandbox& operator=(const FolderSandbox&) = delete;

  const std::filesystem::path& root() const { return root_; }

  // Sets or, with nullopt, removes an environment variable for the sandbox's lifetime.
  void set(const std::string& name, const std::optional<std::string>& value) {
    if (!saved_.contains(name)) {
      const char* old = getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  std::filesystem::path root_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace quorbin::os::test
