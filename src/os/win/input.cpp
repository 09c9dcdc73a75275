#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

UINT SendInput(UINT cInputs, INPUT* pInputs, int cbSize) { return ::SendInput(cInputs, cast<::LPINPUT>(pInputs), cbSize); }
void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR dwExtraInfo) {
  ::keybd_event(bVk, bScan, dwFlags, dwExtraInfo);
}
SHORT GetAsyncKeyState(int vKey) { return ::GetAsyncKeyState(vKey); }

HWND GetForegroundWindow() { return cast<HWND>(::GetForegroundWindow()); }
BOOL SetForegroundWindow(HWND hWnd) { return ::SetForegroundWindow(cast<::HWND>(hWnd)); }
BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL fAttach) {
  return ::AttachThreadInput(idAttach, idAttachTo, fAttach);
}
HWND SetFocus(HWND hWnd) { return cast<HWND>(::SetFocus(cast<::HWND>(hWnd))); }
HWND GetFocus() { return cast<HWND>(::GetFocus()); }

BOOL GetGUIThreadInfo(DWORD idThread, GUITHREADINFO* pgui) {
  return ::GetGUIThreadInfo(idThread, cast<::PGUITHREADINFO>(pgui));
}
BOOL GetCursorPos(POINT* lpPoint) { return ::GetCursorPos(cast<::LPPOINT>(lpPoint)); }

HWND SetCapture(HWND hWnd) { return cast<HWND>(::SetCapture(cast<::HWND>(hWnd))); }
BOOL ReleaseCapture() { return ::ReleaseCapture(); }
HWND GetCapture() { return cast<HWND>(::GetCapture()); }

}  // namespace quorbin::os
