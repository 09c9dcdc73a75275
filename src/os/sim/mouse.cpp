#include "os/sim/mouse.hpp"

#include <fmt/format.h>

#include "os/sim/journal.hpp"
#include "os/sim/queue.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/input.hpp"
#include "os/win32/tray.hpp"

namespace quorbin::os::sim {
namespace {

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;

WPARAM buttons_down(const World& w) {
  return (w.keys[VK_LBUTTON] ? MK_LBUTTON : 0) | (w.keys[VK_RBUTTON] ? MK_RBUTTON : 0);
}

// The message goes to the capture window's thread, with the cursor in its client coordinates.
Delivery to_capture(World& w, UINT message) {
  Window* win = window(w, w.capture);
  Thread* t = win ? thread(w, win->thread) : nullptr;
  if (!t) return {};
  POINT client{w.cursor.x - win->rect.left, w.cursor.y - win->rect.top};
  return Delivery{t->id, post_input(w, *t, win->handle, message, buttons_down(w), point_to_lparam(client))};
}

}  // namespace


Delivery move_cursor(World& w, POINT at) {
  w.cursor = at;
  return to_capture(w, WM_MOUSEMOVE);
}

Delivery press_button(World& w, MouseButton button, bool up) {
  const bool left = button == MouseButton::Left;
  w.keys[left ? VK_LBUTTON : VK_RBUTTON] = !up;
  UINT message = left ? (up ? WM_LBUTTONUP : WM_LBUTTONDOWN) : (up ? WM_RBUTTONUP : WM_RBUTTONDOWN);
  return to_capture(w, message);
}

HWND move_capture(Lock& lock, World& w, HWND to) {
  HWND previous = w.capture;
  w.capture = to;
  lock.unlock();
  if (previous && previous != to) send_message(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(to));
  return previous;
}

HWND capture_of(World& w, const Thread& t) { return w.capture && thread_of(w, w.capture) == &t ? w.capture : nullptr; }

void forget_capture(World& w, HWND hwnd) {
  if (w.capture == hwnd) w.capture = nullptr;
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

HWND SetCapture(HWND hWnd) {
  if (sim::enter("SetCapture", sim::arg(hWnd))) return nullptr;
  auto& w = sim::world();
  sim::Lock lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hWnd);
  if (!win) return nullptr;
  return sim::move_capture(lock, w, hWnd);
}

BOOL ReleaseCapture() {
  if (sim::enter("ReleaseCapture")) return FALSE;
  auto& w = sim::world();
  sim::Lock lock(w.mutex);
  // Only the thread that holds the capture gives it up.
  if (!sim::capture_of(w, sim::self(w))) return TRUE;
  sim::move_capture(lock, w, nullptr);
  return TRUE;
}

HWND GetCapture() {
  if (sim::enter("GetCapture")) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return sim::capture_of(w, sim::self(w));
}

}  // namespace quorbin::os
