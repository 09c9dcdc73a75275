#pragma once
// Gives one test a fresh temporary folder and points the user's folders into it (LOCALAPPDATA
// and APPDATA), so that the simulation's keys and files never touch the real home folder; on
// Windows the variables change only this process's view. Every variable it changes is put back,
// and the folder removed, when it goes away.
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "os/win32/random.hpp"

namespace quorbin::os::test {

class FolderSandbox {
 public:
  FolderSandbox() {
    BYTE noise[8];
    ProcessPrng(noise, sizeof noise);
    std::string name = "quorbin-os-";
    for (BYTE b : noise) name += "0123456789abcdef"[b & 0xF];
    root_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(root_);
    set("LOCALAPPDATA", (root_ / "local").string());
    set("APPDATA", (root_ / "roaming").string());
  }
  ~FolderSandbox() {
    for (const auto& [name, value] : saved_) put(name, value);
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
    put(name, value);
  }

 private:
  static void put(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
    _putenv_s(name.c_str(), value ? value->c_str() : "");  // an empty value removes the variable
#else
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
#endif
  }

  std::filesystem::path root_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace quorbin::os::test
