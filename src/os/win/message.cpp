#include "os/win/native.hpp"

namespace quorbin::os {

using win::cast;

BOOL GetMessageW(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  return ::GetMessageW(cast<::LPMSG>(lpMsg), cast<::HWND>(hWnd), wMsgFilterMin, wMsgFilterMax);
}
BOOL PeekMessageW(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg) {
  return ::PeekMessageW(cast<::LPMSG>(lpMsg), cast<::HWND>(hWnd), wMsgFilterMin, wMsgFilterMax, wRemoveMsg);
}
BOOL PostMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ::PostMessageW(cast<::HWND>(hWnd), Msg, wParam, lParam);
}
BOOL PostThreadMessageW(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ::PostThreadMessageW(idThread, Msg, wParam, lParam);
}
LRESULT SendMessageW(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(cast<::HWND>(hWnd), Msg, wParam, lParam);
}
LRESULT DispatchMessageW(const MSG* lpMsg) { return ::DispatchMessageW(cast<const ::MSG*>(lpMsg)); }
BOOL TranslateMessage(const MSG* lpMsg) { return ::TranslateMessage(cast<const ::MSG*>(lpMsg)); }
void PostQuitMessage(int nExitCode) { ::PostQuitMessage(nExitCode); }

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
  return ::SetTimer(cast<::HWND>(hWnd), nIDEvent, uElapse, cast<::TIMERPROC>(lpTimerFunc));
}
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) { return ::KillTimer(cast<::HWND>(hWnd), uIDEvent); }

}  // namespace quorbin::os
