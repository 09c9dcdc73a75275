// Processes, threads, modules and sleeping.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "os/sim/journal.hpp"
#include "os/sim/shell_control.hpp"
#include "os/sim/text.hpp"
#include "os/sim/world.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/process.hpp"

namespace quorbin::os::sim {
namespace {

// Pseudo-handles of GetCurrentProcess and GetCurrentThread, which CloseHandle accepts.
bool pseudo_handle(HANDLE h) {
  auto value = reinterpret_cast<LONG_PTR>(h);
  return value == -1 || value == -2;
}

std::u16string native_path(const std::u16string& path) {
  if (path.size() >= 2 && path[1] == u':') return u"\\Device\\HarddiskVolume3" + path.substr(2);
  return path;
}

std::u16string file_name(const std::u16string& path) {
  auto slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

DWORD GetCurrentThreadId() {
  if (sim::enter("GetCurrentThreadId")) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return sim::self(w).id;
}

DWORD GetCurrentProcessId() {
  if (sim::enter("GetCurrentProcessId")) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return sim::self(w).pid;
}

DWORD GetWindowThreadProcessId(HWND hWnd, DWORD* lpdwProcessId) {
  if (sim::enter("GetWindowThreadProcessId", sim::arg(hWnd))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  if (!sim::window_or_fail(w, hWnd)) return 0;
  sim::Thread* t = sim::thread_of(w, hWnd);
  if (!t) return 0;
  if (lpdwProcessId) *lpdwProcessId = t->pid;
  return t->id;
}

HANDLE OpenProcess(DWORD dwDesiredAccess, BOOL bInheritHandle, DWORD dwProcessId) {
  if (sim::enter("OpenProcess", fmt::format("{:#x}, {}, {}", dwDesiredAccess, bInheritHandle, dwProcessId)))
    return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto it = w.processes.find(dwProcessId);
  if (it == w.processes.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (it->second.protected_process && dwProcessId != sim::self(w).pid) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  }
  auto handle = reinterpret_cast<HANDLE>(w.next_handle);
  w.next_handle += 4;
  w.process_handles[handle] = sim::ProcessHandle{dwProcessId, dwDesiredAccess};
  return handle;
}

BOOL QueryFullProcessImageNameW(HANDLE hProcess, DWORD dwFlags, LPWSTR lpExeName, DWORD* lpdwSize) {
  if (sim::enter("QueryFullProcessImageNameW", fmt::format("{}, {}", sim::arg(hProcess), dwFlags))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto it = w.process_handles.find(hProcess);
  if (it == w.process_handles.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!(it->second.access & (PROCESS_QUERY_INFORMATION | PROCESS_QUERY_LIMITED_INFORMATION))) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (!lpExeName || !lpdwSize) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  const std::u16string& image = w.processes.at(it->second.pid).image_path;
  std::u16string path = (dwFlags & PROCESS_NAME_NATIVE) ? sim::native_path(image) : image;
  if (path.size() + 1 > *lpdwSize) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::copy(path.begin(), path.end(), lpExeName);
  lpExeName[path.size()] = 0;
  *lpdwSize = static_cast<DWORD>(path.size());
  return TRUE;
}

BOOL CloseHandle(HANDLE hObject) {
  if (sim::enter("CloseHandle", sim::arg(hObject))) return FALSE;
  if (sim::pseudo_handle(hObject)) return TRUE;
  // Handles of processes that CreateProcessW only recorded live in the shell's list.
  if (sim::close_started_process_handle(hObject)) return TRUE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  if (w.process_handles.erase(hObject) == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

HMODULE GetModuleHandleW(LPCWSTR lpModuleName) {
  if (sim::enter("GetModuleHandleW", sim::quoted(lpModuleName))) return nullptr;
  if (!lpModuleName) return sim::program_module();
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  const auto& image = sim::process_of(w, sim::self(w)).image_path;
  if (sim::same_name(sim::file_name(image), lpModuleName)) return sim::program_module();
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

void Sleep(DWORD dwMilliseconds) {
  if (sim::enter("Sleep", std::to_string(dwMilliseconds))) return;
  util::clock().sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

}  // namespace quorbin::os
