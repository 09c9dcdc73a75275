#include "os/sim/known_folders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "util/environment.hpp"
#include "util/path_text.hpp"

namespace quorbin::os::sim {
namespace {

// An environment variable that names an absolute folder; empty and relative values are ignored,
// as the XDG rules ask.
std::optional<std::filesystem::path> folder_from(const char* variable) {
  const auto value = util::environment_variable(variable);
  if (!value || value->empty()) return std::nullopt;
  const std::filesystem::path path = util::path_from_utf8(*value);
  if (!path.is_absolute()) return std::nullopt;
  // Windows' folders carry no trailing separator.
  std::string text = util::path_to_utf8(path.lexically_normal());
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return util::path_from_utf8(text);
}

std::optional<std::filesystem::path> home() {
  if (auto from_env = folder_from("HOME")) return from_env;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || found->pw_dir[0] != '/')
    return std::nullopt;
  return util::path_from_utf8(found->pw_dir);
}

Result<std::filesystem::path> resolve(const char* windows_variable, const char* xdg_variable,
                                      const std::filesystem::path& under_home) {
  if (auto folder = folder_from(windows_variable)) return *folder;
  if (auto folder = folder_from(xdg_variable)) return *folder;
  if (auto base = home()) return *base / under_home;
  return fail("no folder for {}: neither {}, {} nor a home folder is known", windows_variable, windows_variable,
              xdg_variable);
}

}  // namespace

Result<std::filesystem::path> roaming_app_data_folder() { return resolve("APPDATA", "XDG_CONFIG_HOME", ".config"); }

Result<std::filesystem::path> local_app_data_folder() {
  return resolve("LOCALAPPDATA", "XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

}  // namespace quorbin::os::sim
