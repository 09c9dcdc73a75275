// notepad_check: Wine's notepad as another process sees it, as one JSON object on standard output:
//   {"found": bool                  whether a window of notepad's class exists,
//    "text": "…"                    its edit control's text (WM_GETTEXT), in UTF-8,
//    "foreground": bool             whether notepad is the foreground window,
//    "caret": {"x", "y"} or null    the caret's bottom-left on the screen: GetGUIThreadInfo's
//                                   caret rectangle through ClientToScreen, as a program placing
//                                   a popup at the caret reads it}
#include <windows.h>

#include <cstdio>
#include <string>

#include "json_text.hpp"

namespace {

std::wstring text_of(HWND edit) {
  const LRESULT length = ::SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(std::size_t(length) + 1, L'\0');
  const LRESULT copied = ::SendMessageW(edit, WM_GETTEXT, WPARAM(text.size()), reinterpret_cast<LPARAM>(text.data()));
  text.resize(std::size_t(copied));
  return text;
}

std::string caret_of(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) || !info.hwndCaret) return "null";
  POINT corner{info.rcCaret.left, info.rcCaret.bottom};
  if (!::ClientToScreen(info.hwndCaret, &corner)) return "null";
  return "{\"x\":" + std::to_string(corner.x) + ",\"y\":" + std::to_string(corner.y) + "}";
}

}  // namespace

int main() {
  const HWND notepad = ::FindWindowW(L"Notepad", nullptr);
  const HWND edit = notepad ? ::FindWindowExW(notepad, nullptr, L"Edit", nullptr) : nullptr;
  if (!edit) {
    std::printf("{\"found\":false}\n");
    return 0;
  }
  std::printf("{\"found\":true,\"text\":%s,\"foreground\":%s,\"caret\":%s}\n", json_text(text_of(edit)).c_str(),
              ::GetForegroundWindow() == notepad ? "true" : "false", caret_of(notepad).c_str());
  return 0;
}
