// The commands on a copied file list: open every file with its application, or show every file
// selected in an Explorer window.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "commands/command_groups.hpp"
#include "commands/file_clip.hpp"
#include "os/win32/process.hpp"
#include "os/win32/shell.hpp"
#include "os/win32/window.hpp"
#include "util/utf8.hpp"

namespace quorbin::commands {
namespace {

// More would open a window per file without end.
constexpr std::size_t MAX_FILE_CLIP_PATHS = 50;

Result<std::vector<std::string>> bounded_paths(AppState& state, const std::string& id) {
  auto paths = file_clip_paths(*state.store, id);
  if (!paths) return paths;
  if (paths->size() > MAX_FILE_CLIP_PATHS) return fail("too many paths: {} (max {})", paths->size(), MAX_FILE_CLIP_PATHS);
  return paths;
}

bool open_with_shell(const std::string& path) {
  std::u16string file = utf8::to_utf16(path);
  auto result = os::ShellExecuteW(nullptr, u"open", file.c_str(), nullptr, nullptr, os::SW_SHOWNORMAL);
  return reinterpret_cast<std::uintptr_t>(result) > 32;
}

// Explorer from the Windows folder itself: a program search would run an explorer.exe planted
// in the current folder or earlier on the search path.
std::optional<std::u16string> explorer_path() {
  // MAX_PATH: the Windows folder always fits.
  std::u16string folder(260, u'\0');
  os::UINT length = os::GetWindowsDirectoryW(folder.data(), static_cast<os::UINT>(folder.size()));
  if (length == 0 || length >= folder.size()) return std::nullopt;
  folder.resize(length);
  return folder + u"\\explorer.exe";
}

bool reveal_in_explorer(const std::u16string& explorer, const std::string& path) {
  // The path goes into the command line as it is; a quote in it would end the argument early.
  if (path.find('"') != std::string::npos) return false;
  std::u16string command_line = u"\"" + explorer + u"\" /select,\"" + utf8::to_utf16(path) + u"\"";
  os::STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  os::PROCESS_INFORMATION started{};
  if (!os::CreateProcessW(explorer.c_str(), command_line.data(), nullptr, nullptr, os::FALSE, 0, nullptr, nullptr,
                          &startup, &started))
    return false;
  os::CloseHandle(started.hThread);
  os::CloseHandle(started.hProcess);
  return true;
}

template <class Act>
std::vector<std::string> failed_paths(const std::vector<std::string>& paths, Act act) {
  std::vector<std::string> failed;
  for (const auto& path : paths)
    if (!act(path)) failed.push_back(path);
  return failed;
}

Result<void> open_file_clip(AppState& state, const std::string& id) {
  auto paths = bounded_paths(state, id);
  if (!paths) return std::unexpected(paths.error());
  auto failed = failed_paths(*paths, open_with_shell);
  if (!failed.empty()) return fail("ShellExecute failed for: {}", fmt::join(failed, ", "));
  return {};
}

Result<void> reveal_file_in_folder(AppState& state, const std::string& id) {
  auto paths = bounded_paths(state, id);
  if (!paths) return std::unexpected(paths.error());
  auto explorer = explorer_path();
  auto failed = failed_paths(*paths, [&](const std::string& path) { return explorer && reveal_in_explorer(*explorer, path); });
  if (!failed.empty()) return fail("explorer.exe spawn failed for: {}", fmt::join(failed, ", "));
  return {};
}

}  // namespace

std::vector<CommandRow> file_rows() {
  return {
      command("open_file_clip", reads(state, text("id")), open_file_clip),
      command("reveal_file_in_folder", reads(state, text("id")), reveal_file_in_folder),
  };
}

}  // namespace quorbin::commands
