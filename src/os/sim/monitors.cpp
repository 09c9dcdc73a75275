#include "os/sim/monitors.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/monitor.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

long long overlap(const RECT& a, const RECT& b) {
  long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
  long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The squared gap between two rectangles, 0 when they touch or overlap.
long long gap(const RECT& a, const RECT& b) {
  long long dx = std::max({0L, static_cast<long>(b.left - a.right), static_cast<long>(a.left - b.right)});
  long long dy = std::max({0L, static_cast<long>(b.top - a.bottom), static_cast<long>(a.top - b.bottom)});
  return dx * dx + dy * dy;
}

const Monitor* fallback(World& w, const RECT& r, DWORD flags) {
  if (w.monitors.empty() || flags == MONITOR_DEFAULTTONULL) return nullptr;
  if (flags == MONITOR_DEFAULTTOPRIMARY) return &w.monitors.front();
  return &*std::min_element(w.monitors.begin(), w.monitors.end(),
                            [&](const Monitor& a, const Monitor& b) { return gap(a.rect, r) < gap(b.rect, r); });
}

const Monitor* find_monitor(World& w, HMONITOR handle) {
  auto it = std::find_if(w.monitors.begin(), w.monitors.end(), [&](const Monitor& m) { return m.handle == handle; });
  return it == w.monitors.end() ? nullptr : &*it;
}

}  // namespace

void install_default_monitors(World& w) {
  w.monitors.clear();
  add_monitor(w, RECT{0, 0, 1920, 1080}, RECT{0, 0, 1920, 1040}, 1.0);
}

HMONITOR add_monitor(World& w, RECT rect, RECT work, double scale) {
  auto handle = reinterpret_cast<HMONITOR>(w.next_monitor);
  w.next_monitor += 2;
  w.monitors.push_back(Monitor{handle, rect, work, scale});
  return handle;
}

const Monitor* monitor_for_rect(World& w, const RECT& r, DWORD flags) {
  const Monitor* best = nullptr;
  long long best_area = 0;
  for (const Monitor& m : w.monitors) {
    long long area = overlap(m.rect, r);
    if (area > best_area) {
      best = &m;
      best_area = area;
    }
  }
  return best ? best : fallback(w, r, flags);
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
  if (sim::enter("MonitorFromWindow", fmt::format("{}, {}", sim::arg(hwnd), dwFlags))) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window_or_fail(w, hwnd);
  if (!win) return nullptr;
  const sim::Monitor* m = sim::monitor_for_rect(w, win->rect, dwFlags);
  return m ? m->handle : nullptr;
}

HMONITOR MonitorFromPoint(POINT pt, DWORD dwFlags) {
  if (sim::enter("MonitorFromPoint", fmt::format("({}, {}), {}", pt.x, pt.y, dwFlags))) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  const sim::Monitor* m = sim::monitor_for_rect(w, RECT{pt.x, pt.y, pt.x + 1, pt.y + 1}, dwFlags);
  return m ? m->handle : nullptr;
}

BOOL GetMonitorInfoW(HMONITOR hMonitor, MONITORINFO* lpmi) {
  if (sim::enter("GetMonitorInfoW", sim::arg(hMonitor))) return FALSE;
  if (!lpmi) {
    SetLastError(ERROR_NOACCESS);
    return FALSE;
  }
  if (lpmi->cbSize != sizeof(MONITORINFO) && lpmi->cbSize != sizeof(MONITORINFOEXW)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  const sim::Monitor* m = sim::find_monitor(w, hMonitor);
  if (!m) {
    SetLastError(ERROR_INVALID_MONITOR_HANDLE);
    return FALSE;
  }
  lpmi->rcMonitor = m->rect;
  lpmi->rcWork = m->work;
  lpmi->dwFlags = m == &w.monitors.front() ? MONITORINFOF_PRIMARY : 0;
  if (lpmi->cbSize == sizeof(MONITORINFOEXW)) {
    auto index = static_cast<std::size_t>(m - w.monitors.data()) + 1;
    std::u16string device = utf8::to_utf16(fmt::format("\\\\.\\DISPLAY{}", index));
    device.resize(std::min<std::size_t>(device.size(), 31));
    auto* ex = reinterpret_cast<MONITORINFOEXW*>(lpmi);
    std::fill(std::begin(ex->szDevice), std::end(ex->szDevice), 0);
    std::copy(device.begin(), device.end(), ex->szDevice);
  }
  return TRUE;
}

UINT GetDpiForWindow(HWND hwnd) {
  if (sim::enter("GetDpiForWindow", sim::arg(hwnd))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window(w, hwnd);
  if (!win) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const sim::Monitor* m = sim::monitor_for_rect(w, win->rect, MONITOR_DEFAULTTOPRIMARY);
  return m ? static_cast<UINT>(std::lround(m->scale * USER_DEFAULT_SCREEN_DPI)) : USER_DEFAULT_SCREEN_DPI;
}

HRESULT GetDpiForMonitor(HMONITOR hmonitor, int dpiType, UINT* dpiX, UINT* dpiY) {
  if (sim::enter("GetDpiForMonitor", fmt::format("{}, {}", sim::arg(hmonitor), dpiType))) return E_INVALIDARG;
  // Only the effective scale is modelled: no monitor here has a physical size.
  if (!dpiX || !dpiY || dpiType != MDT_EFFECTIVE_DPI) return E_INVALIDARG;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  const sim::Monitor* m = sim::find_monitor(w, hmonitor);
  if (!m) return E_INVALIDARG;
  *dpiX = *dpiY = static_cast<UINT>(std::lround(m->scale * USER_DEFAULT_SCREEN_DPI));
  return S_OK;
}

}  // namespace quorbin::os
