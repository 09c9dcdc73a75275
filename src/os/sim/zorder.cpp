#include "os/sim/zorder.hpp"

#include <algorithm>

namespace quorbin::os::sim {
namespace {

bool topmost(World& w, HWND hwnd) {
  Window* win = window(w, hwnd);
  return win && (win->ex_style & WS_EX_TOPMOST);
}

// Index of the first window of the non-topmost band.
std::size_t band_end(World& w) {
  auto it = std::find_if(w.z_order.begin(), w.z_order.end(), [&](HWND h) { return !topmost(w, h); });
  return static_cast<std::size_t>(it - w.z_order.begin());
}

void insert_at(World& w, HWND hwnd, std::size_t index) {
  w.z_order.insert(w.z_order.begin() + static_cast<std::ptrdiff_t>(std::min(index, w.z_order.size())), hwnd);
}

void set_topmost(Window& win, bool on) {
  win.ex_style = on ? (win.ex_style | WS_EX_TOPMOST) : (win.ex_style & ~WS_EX_TOPMOST);
}

}  // namespace

void z_insert(World& w, Window& win) {
  if (win.message_only) return;
  insert_at(w, win.handle, (win.ex_style & WS_EX_TOPMOST) ? 0 : band_end(w));
}

void z_erase(World& w, HWND hwnd) { std::erase(w.z_order, hwnd); }

void z_front(World& w, Window& win) {
  if (win.message_only) return;
  z_erase(w, win.handle);
  z_insert(w, win);
}

void z_place(World& w, Window& win, HWND insert_after) {
  if (win.message_only) return;
  z_erase(w, win.handle);
  if (insert_after == HWND_TOPMOST || insert_after == HWND_NOTOPMOST) {
    set_topmost(win, insert_after == HWND_TOPMOST);
    z_insert(w, win);
  } else if (insert_after == HWND_TOP) {
    z_insert(w, win);
  } else if (insert_after == HWND_BOTTOM) {
    set_topmost(win, false);
    w.z_order.push_back(win.handle);
  } else {
    auto after = std::find(w.z_order.begin(), w.z_order.end(), insert_after);
    if (after == w.z_order.end()) {
      z_insert(w, win);
      return;
    }
    set_topmost(win, topmost(w, insert_after));
    w.z_order.insert(after + 1, win.handle);
  }
}

}  // namespace quorbin::os::sim
