#pragma once
// What the program asked the shell to open or start. The simulation runs nothing: it records
// each accepted request so that tests (and the /sim channel) can see it.
#include <optional>
#include <string>
#include <vector>

#include "os/win32/types.hpp"

namespace quorbin::os::sim {

// Texts are UTF-8; nullopt stands for a NULL argument.
struct ShellExecuteRequest {
  HWND hwnd;
  std::optional<std::string> operation;
  std::string file;
  std::optional<std::string> parameters;
  std::optional<std::string> directory;
  INT show;
};

struct StartedProcess {
  std::optional<std::string> application;
  std::optional<std::string> command_line;
  std::optional<std::string> current_directory;
  DWORD creation_flags;
  HANDLE process;
  HANDLE thread;
  DWORD process_id;
  DWORD thread_id;
};

std::vector<ShellExecuteRequest> shell_execute_requests();
std::vector<StartedProcess> started_processes();
void clear_shell_requests();

// The process and thread handles that CreateProcessW hands out, for CloseHandle: closing one
// that is open succeeds once; false for any other handle.
bool close_started_process_handle(HANDLE handle);
bool started_process_handle_is_open(HANDLE handle);

}  // namespace quorbin::os::sim
