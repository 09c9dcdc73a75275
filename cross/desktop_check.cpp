// desktop_check [MODIFIERS:VK …]: what a running Quorbin has registered with Windows, seen from
// another process, as one JSON object on standard output:
//   {"windows": [{"title", "visible"}…]  the top-level windows of the host's window class,
//    "tray": bool                         whether the tray window's icon 1 exists (NIM_MODIFY on
//                                         an icon that does not exist fails),
//    "hotkeys": [{"modifiers", "vk", "error"}…]  RegisterHotKey's error for each combination
//                                         given (1409: another program has registered it)}
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Found {
  std::vector<HWND> hosts;
  HWND tray = nullptr;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM context) {
  auto& found = *reinterpret_cast<Found*>(context);
  wchar_t name[64] = {};
  ::GetClassNameW(hwnd, name, 64);
  if (std::wstring_view(name) == L"QuorbinHostWindow") found.hosts.push_back(hwnd);
  if (std::wstring_view(name) == L"QuorbinTrayWindow") found.tray = hwnd;
  return TRUE;
}

std::string json_text(const std::wstring& text) {
  std::string out = "\"";
  for (wchar_t c : text) {
    if (c == L'"' || c == L'\\') out += '\\';
    if (c < 0x80) out += char(c);
    else out += "?";
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  Found found;
  ::EnumWindows(collect, reinterpret_cast<LPARAM>(&found));
  std::string out = "{\"windows\":[";
  for (std::size_t i = 0; i < found.hosts.size(); ++i) {
    wchar_t title[256] = {};
    ::GetWindowTextW(found.hosts[i], title, 256);
    out += (i ? "," : "") + std::string("{\"title\":") + json_text(title) +
           ",\"visible\":" + (::IsWindowVisible(found.hosts[i]) ? "true" : "false") + "}";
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
  std::printf("%s]}\n", out.c_str());
  return 0;
}
