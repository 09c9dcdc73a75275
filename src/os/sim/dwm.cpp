// DWM attributes: recorded per window, for the control API to read.
#include "os/win32/dwm.hpp"

#include <fmt/format.h>

#include "os/sim/journal.hpp"
#include "os/sim/world.hpp"

namespace quorbin::os::sim {
namespace {

// DWMWINDOWATTRIBUTE runs from 1 up to this, exclusive.
constexpr DWORD kAttributeEnd = 39;

bool colour_attribute(DWORD attribute) {
  return attribute == DWMWA_BORDER_COLOR || attribute == DWMWA_CAPTION_COLOR || attribute == DWMWA_TEXT_COLOR;
}

// The value size an attribute takes, 0 for one the simulation does not check.
DWORD value_size(DWORD attribute) {
  if (colour_attribute(attribute)) return sizeof(COLORREF);
  if (attribute == DWMWA_USE_IMMERSIVE_DARK_MODE) return sizeof(BOOL);
  return 0;
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

HRESULT DwmSetWindowAttribute(HWND hwnd, DWORD dwAttribute, LPCVOID pvAttribute, DWORD cbAttribute) {
  if (sim::enter("DwmSetWindowAttribute", fmt::format("{}, {}, {}", sim::arg(hwnd), dwAttribute, cbAttribute)))
    return E_FAIL;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  sim::Window* win = sim::window(w, hwnd);
  if (!win) return E_HANDLE;
  DWORD expected = sim::value_size(dwAttribute);
  bool bad_size = cbAttribute == 0 || (expected != 0 && cbAttribute != expected);
  if (!pvAttribute || dwAttribute == 0 || dwAttribute >= sim::kAttributeEnd || bad_size) return E_INVALIDARG;
  const auto* bytes = static_cast<const BYTE*>(pvAttribute);
  win->dwm_attributes[dwAttribute].assign(bytes, bytes + cbAttribute);
  return S_OK;
}

}  // namespace quorbin::os
