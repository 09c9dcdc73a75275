#include "os/sim/move_loop.hpp"

#include "os/sim/mouse.hpp"
#include "os/sim/queue.hpp"
#include "os/win32/tray.hpp"

namespace quorbin::os::sim {
namespace {

struct Drag {
  HWND hwnd;
  POINT start;
  POINT origin;  // the window's top left corner when the drag began
};

// Moves the window to where the cursor has taken it (lock held).
void follow(World& w, const Drag& drag, POINT cursor) {
  Window* win = window(w, drag.hwnd);
  if (!win) return;
  LONG width = win->rect.right - win->rect.left;
  LONG height = win->rect.bottom - win->rect.top;
  LONG left = drag.origin.x + cursor.x - drag.start.x;
  LONG top = drag.origin.y + cursor.y - drag.start.y;
  win->rect = RECT{left, top, left + width, top + height};
}

enum class Step { Continue, Done, Cancelled };

Step step(World& w, const Drag& drag, const MSG& msg) {
  Lock lock(w.mutex);
  if (w.capture != drag.hwnd) return Step::Done;
  switch (msg.message) {
    case WM_MOUSEMOVE: follow(w, drag, w.cursor); return Step::Continue;
    case WM_LBUTTONUP: return Step::Done;
    case WM_KEYDOWN: return msg.wParam == static_cast<WPARAM>(VK_ESCAPE) ? Step::Cancelled : Step::Continue;
    default:
      lock.unlock();
      dispatch_message(msg);
      return Step::Continue;
  }
}

// The loop's end: the capture is released and the window told (no lock held).
void end_move(World& w, const Drag& drag) {
  Lock lock(w.mutex);
  if (w.capture == drag.hwnd) move_capture(lock, w, nullptr);
  else lock.unlock();
  send_message(drag.hwnd, WM_EXITSIZEMOVE, 0, 0);
}

}  // namespace

void run_move_loop(HWND hwnd, POINT start) {
  World& w = world();
  Drag drag{hwnd, start, {}};
  {
    Lock lock(w.mutex);
    Window* win = window(w, hwnd);
    if (!win || !w.keys[VK_LBUTTON]) return;
    drag.origin = POINT{win->rect.left, win->rect.top};
    // The cursor may have moved since the press.
    follow(w, drag, w.cursor);
    move_capture(lock, w, hwnd);
  }
  send_message(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  for (;;) {
    MSG msg{};
    next_message(msg, Filter{}, true, true);
    if (msg.message == WM_QUIT) {
      std::lock_guard lock(w.mutex);
      self(w).quit = static_cast<int>(msg.wParam);
      break;
    }
    Step next = step(w, drag, msg);
    if (next == Step::Continue) continue;
    if (next == Step::Cancelled) {
      std::lock_guard lock(w.mutex);
      follow(w, drag, drag.start);
    }
    break;
  }
  end_move(w, drag);
}

}  // namespace quorbin::os::sim
