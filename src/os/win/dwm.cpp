#include "os/win/native.hpp"

#include <dwmapi.h>

namespace quorbin::os {

HRESULT DwmSetWindowAttribute(HWND hwnd, DWORD dwAttribute, LPCVOID pvAttribute, DWORD cbAttribute) {
  return ::DwmSetWindowAttribute(win::cast<::HWND>(hwnd), dwAttribute, pvAttribute, cbAttribute);
}

}  // namespace quorbin::os
