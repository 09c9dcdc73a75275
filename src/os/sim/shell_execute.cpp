// ShellExecuteW and CreateProcessW, recorded instead of run. The simulation's file system is the
// real one, so ShellExecuteW fails as Windows does for a file that does not exist; CreateProcessW
// finds every program, since nothing is started.
#include <fmt/format.h>

#include <filesystem>
#include <mutex>
#include <set>

#include "os/sim/failure.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/shell_control.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/shell.hpp"
#include "util/path_text.hpp"
#include "util/utf8.hpp"

namespace quorbin::os {
namespace {

// What ShellExecuteW returns on success: any value above 32.
constexpr std::uintptr_t kShellSuccess = 42;
// Process and thread ids and handles of started programs; apart from the ids and handles of the
// simulation's own processes.
constexpr DWORD kFirstProcessId = 0x7000;
constexpr std::uintptr_t kHandleBase = 0x50000000;

struct Requests {
  std::mutex mutex;
  std::vector<sim::ShellExecuteRequest> shell;
  std::vector<sim::StartedProcess> processes;
  std::set<HANDLE> open_handles;
  std::uintptr_t next_handle = 1;
  DWORD next_process_id = kFirstProcessId;
};

Requests& requests() {
  static auto* r = new Requests;
  return *r;
}

std::optional<std::string> text_of(LPCWSTR text) {
  if (text == nullptr) return std::nullopt;
  return utf8::from_utf16_lossy(text);
}

std::string journal_text(const std::optional<std::string>& text) { return text ? *text : "NULL"; }

// The program's name: the application name, else the command line's first token, quoted or not.
std::string program_of(const std::optional<std::string>& application, const std::optional<std::string>& command) {
  if (application) return *application;
  const std::string& line = *command;
  if (!line.empty() && line.front() == '"') return line.substr(1, line.find('"', 1) - 1);
  return line.substr(0, line.find_first_of(" \t"));
}

}  // namespace

HINSTANCE ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile, LPCWSTR lpParameters, LPCWSTR lpDirectory,
                        INT nShowCmd) {
  const auto operation = text_of(lpOperation);
  const auto file = text_of(lpFile);
  const auto parameters = text_of(lpParameters);
  const auto directory = text_of(lpDirectory);
  if (sim::enter("ShellExecuteW", fmt::format("{}, {}, {}, {}, {}, {}", sim::arg(hwnd), journal_text(operation),
                                              journal_text(file), journal_text(parameters), journal_text(directory),
                                              nShowCmd)))
    return nullptr;
  std::filesystem::path target = util::path_from_utf8(file.value_or(""));
  if (directory && target.is_relative()) target = util::path_from_utf8(*directory) / target;
  std::error_code ec;
  if (!file || file->empty() || !std::filesystem::exists(target, ec))
    return sim::failed(ERROR_FILE_NOT_FOUND, reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(SE_ERR_FNF)));
  std::lock_guard lock(requests().mutex);
  requests().shell.push_back({hwnd, operation, *file, parameters, directory, nShowCmd});
  return reinterpret_cast<HINSTANCE>(kShellSuccess);
}

BOOL CreateProcessW(LPCWSTR lpApplicationName, LPWSTR lpCommandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*,
                    BOOL bInheritHandles, DWORD dwCreationFlags, LPVOID, LPCWSTR lpCurrentDirectory,
                    STARTUPINFOW* lpStartupInfo, PROCESS_INFORMATION* lpProcessInformation) {
  const auto application = text_of(lpApplicationName);
  const auto command_line = text_of(lpCommandLine);
  const auto directory = text_of(lpCurrentDirectory);
  if (sim::enter("CreateProcessW", fmt::format("{}, {}, {}, {:#x}, {}", journal_text(application),
                                               journal_text(command_line), bInheritHandles, dwCreationFlags,
                                               journal_text(directory))))
    return FALSE;
  if ((!application && !command_line) || lpStartupInfo == nullptr || lpProcessInformation == nullptr)
    return sim::failed(ERROR_INVALID_PARAMETER, FALSE);
  if (program_of(application, command_line).empty()) return sim::failed(ERROR_FILE_NOT_FOUND, FALSE);
  std::lock_guard lock(requests().mutex);
  auto& r = requests();
  sim::StartedProcess started{application, command_line, directory, dwCreationFlags, nullptr, nullptr, 0, 0};
  started.process = reinterpret_cast<HANDLE>(kHandleBase + 4 * r.next_handle++);
  started.thread = reinterpret_cast<HANDLE>(kHandleBase + 4 * r.next_handle++);
  started.process_id = r.next_process_id;
  started.thread_id = r.next_process_id + 4;
  r.next_process_id += 8;
  r.open_handles.insert({started.process, started.thread});
  r.processes.push_back(started);
  *lpProcessInformation = PROCESS_INFORMATION{started.process, started.thread, started.process_id, started.thread_id};
  return TRUE;
}

namespace sim {

std::vector<ShellExecuteRequest> shell_execute_requests() {
  std::lock_guard lock(requests().mutex);
  return requests().shell;
}

std::vector<StartedProcess> started_processes() {
  std::lock_guard lock(requests().mutex);
  return requests().processes;
}

void clear_shell_requests() {
  std::lock_guard lock(requests().mutex);
  requests().shell.clear();
  requests().processes.clear();
}

bool close_started_process_handle(HANDLE handle) {
  std::lock_guard lock(requests().mutex);
  return requests().open_handles.erase(handle) == 1;
}

bool started_process_handle_is_open(HANDLE handle) {
  std::lock_guard lock(requests().mutex);
  return requests().open_handles.contains(handle);
}

}  // namespace sim
}  // namespace quorbin::os
