// The message functions of the seam.
#include <fmt/format.h>

#include "os/sim/journal.hpp"
#include "os/sim/queue.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

std::string message_args(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  return fmt::format("{}, {:#x}, {:#x}, {:#x}", arg(hwnd), message, wparam, lparam);
}

// The checks GetMessageW and PeekMessageW make before they look at the queue.
bool valid_request(const MSG* msg, HWND hwnd) {
  if (!msg) {
    SetLastError(ERROR_NOACCESS);
    return false;
  }
  if (!hwnd || hwnd == kThreadMessagesOnly) return true;
  World& w = world();
  std::lock_guard lock(w.mutex);
  return window_or_fail(w, hwnd) != nullptr;
}

BOOL post_or_fail(World& w, Thread& target, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (post(w, target, hwnd, message, wparam, lparam)) return TRUE;
  SetLastError(ERROR_NOT_ENOUGH_QUOTA);
  return FALSE;
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

BOOL GetMessageW(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (sim::enter("GetMessageW", fmt::format("{}, {:#x}, {:#x}", sim::arg(hWnd), wMsgFilterMin, wMsgFilterMax)))
    return -1;
  if (!sim::valid_request(lpMsg, hWnd)) return -1;
  sim::next_message(*lpMsg, sim::Filter{hWnd, wMsgFilterMin, wMsgFilterMax}, true, true);
  return lpMsg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  if (sim::enter("PeekMessageW",
                 fmt::format("{}, {:#x}, {:#x}, {:#x}", sim::arg(hWnd), wMsgFilterMin, wMsgFilterMax, wRemoveMsg)))
    return FALSE;
  if (!sim::valid_request(lpMsg, hWnd)) return FALSE;
  bool remove = (wRemoveMsg & PM_REMOVE) != 0;
  return sim::next_message(*lpMsg, sim::Filter{hWnd, wMsgFilterMin, wMsgFilterMax}, remove, false) ? TRUE : FALSE;
}

BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (sim::enter("PostMessageW", sim::message_args(hWnd, Msg, wParam, lParam))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Thread* target = hWnd ? sim::thread_of(w, hWnd) : &sim::self(w);
  if (!target) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return sim::post_or_fail(w, *target, hWnd, Msg, wParam, lParam);
}

BOOL PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (sim::enter("PostThreadMessageW", fmt::format("{}, {:#x}, {:#x}, {:#x}", idThread, Msg, wParam, lParam)))
    return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::self(w);
  sim::Thread* target = sim::thread(w, idThread);
  if (!target) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  return sim::post_or_fail(w, *target, nullptr, Msg, wParam, lParam);
}

LRESULT SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (sim::enter("SendMessageW", sim::message_args(hWnd, Msg, wParam, lParam))) return 0;
  return sim::send_message(hWnd, Msg, wParam, lParam);
}

LRESULT DispatchMessageW(const MSG* lpMsg) {
  if (sim::enter("DispatchMessageW",
                 lpMsg ? sim::message_args(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam) : "NULL"))
    return 0;
  if (!lpMsg) {
    SetLastError(ERROR_NOACCESS);
    return 0;
  }
  return sim::dispatch_message(*lpMsg);
}

void PostQuitMessage(int nExitCode) {
  if (sim::enter("PostQuitMessage", std::to_string(nExitCode))) return;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::self(w).quit = nExitCode;
}

}  // namespace quorbin::os
