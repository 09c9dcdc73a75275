// desktop_check [MODIFIERS:VK …]: what a running Quorbin has registered with Windows, seen from
// another process, as one JSON object on standard output:
//   {"windows": [{"title", "visible", "rect": {"left", "top", "right", "bottom"}}…]  the top-level
//                                         windows of the host's window class,
//    "tray": bool                         whether the tray window's icon 1 exists (NIM_MODIFY on
//                                         an icon that does not exist fails),
//    "hotkeys": [{"modifiers", "vk", "error"}…]  RegisterHotKey's error for each combination
//                                         given (1409: another program has registered it),
//    "workArea": {"left", "top", "right", "bottom"}  the primary monitor's work area}
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "json_text.hpp"

namespace {

struct Found {
  std::vector<HWND> hosts;
  HWND tray = nullptr;
};

std::string json_rect(const RECT& rect) {
  return "{\"left\":" + std::to_string(rect.left) + ",\"top\":" + std::to_string(rect.top) +
         ",\"right\":" + std::to_string(rect.right) + ",\"bottom\":" + std::to_string(rect.bottom) + "}";
}

BOOL CALLBACK collect(HWND hwnd, LPARAM context) {
  auto& found = *reinterpret_cast<Found*>(context);
  wchar_t name[64] = {};
  ::GetClassNameW(hwnd, name, 64);
  if (std::wstring_view(name) == L"QuorbinHostWindow") found.hosts.push_back(hwnd);
  if (std::wstring_view(name) == L"QuorbinTrayWindow") found.tray = hwnd;
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  Found found;
  ::EnumWindows(collect, reinterpret_cast<LPARAM>(&found));
  std::string out = "{\"windows\":[";
  for (std::size_t i = 0; i < found.hosts.size(); ++i) {
    wchar_t title[256] = {};
    ::GetWindowTextW(found.hosts[i], title, 256);
    RECT rect{};
    ::GetWindowRect(found.hosts[i], &rect);
    out += (i ? "," : "") + std::string("{\"title\":") + json_text(title) +
           ",\"visible\":" + (::IsWindowVisible(found.hosts[i]) ? "true" : "false") + ",\"rect\":" + json_rect(rect) + "}";
  }
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof icon;
  icon.hWnd = found.tray;
  icon.uID = 1;
  const bool tray = found.tray && ::Shell_NotifyIconW(NIM_MODIFY, &icon);
  out += std::string("],\"tray\":") + (tray ? "true" : "false") + ",\"hotkeys\":[";
  for (int i = 1; i < argc; ++i) {
    char* rest = nullptr;
    const UINT modifiers = UINT(std::strtoul(argv[i], &rest, 0));
    const UINT vk = UINT(std::strtoul(rest + 1, nullptr, 0));
    DWORD error = 0;
    if (::RegisterHotKey(nullptr, i, modifiers | MOD_NOREPEAT, vk)) ::UnregisterHotKey(nullptr, i);
    else error = ::GetLastError();
    out += (i > 1 ? "," : "") + std::string("{\"modifiers\":") + std::to_string(modifiers) +
           ",\"vk\":" + std::to_string(vk) + ",\"error\":" + std::to_string(error) + "}";
  }
  RECT work{};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  std::printf("%s],\"workArea\":%s}\n", out.c_str(), json_rect(work).c_str());
  return 0;
}
