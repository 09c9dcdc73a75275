#pragma once
// Keyboard input, focus and the foreground window, the caret and the cursor.
#include "os/win32/types.hpp"

namespace quorbin::os {

// The mouse buttons, in the key state too.
inline constexpr int VK_LBUTTON = 0x01;
inline constexpr int VK_RBUTTON = 0x02;
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_SHIFT = 0x10;
inline constexpr int VK_CONTROL = 0x11;
inline constexpr int VK_MENU = 0x12;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_LWIN = 0x5B;
inline constexpr int VK_RWIN = 0x5C;
inline constexpr int VK_LSHIFT = 0xA0;
inline constexpr int VK_RSHIFT = 0xA1;
inline constexpr int VK_LCONTROL = 0xA2;
inline constexpr int VK_RCONTROL = 0xA3;
inline constexpr int VK_LMENU = 0xA4;
inline constexpr int VK_RMENU = 0xA5;

inline constexpr DWORD INPUT_MOUSE = 0;
inline constexpr DWORD INPUT_KEYBOARD = 1;
inline constexpr DWORD INPUT_HARDWARE = 2;

inline constexpr DWORD KEYEVENTF_EXTENDEDKEY = 0x0001;
inline constexpr DWORD KEYEVENTF_KEYUP = 0x0002;
inline constexpr DWORD KEYEVENTF_UNICODE = 0x0004;
inline constexpr DWORD KEYEVENTF_SCANCODE = 0x0008;

struct MOUSEINPUT {
  LONG dx;
  LONG dy;
  DWORD mouseData;
  DWORD dwFlags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

struct KEYBDINPUT {
  WORD wVk;
  WORD wScan;
  DWORD dwFlags;
  DWORD time;
  ULONG_PTR dwExtraInfo;
};

struct HARDWAREINPUT {
  DWORD uMsg;
  WORD wParamL;
  WORD wParamH;
};

struct INPUT {
  DWORD type;
  union {
    MOUSEINPUT mi;
    KEYBDINPUT ki;
    HARDWAREINPUT hi;
  };
};

// Answers how many events were inserted. Only virtual-key keyboard input is simulated: a mouse,
// hardware, Unicode or scan-code event stops the call with ERROR_INVALID_PARAMETER.
UINT SendInput(UINT cInputs, INPUT* pInputs, int cbSize);
void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR dwExtraInfo);
// The high bit is set while the key is down.
SHORT GetAsyncKeyState(int vKey);

HWND GetForegroundWindow();
// Allowed when there is no foreground window, the caller's process owns it, the caller's thread
// is attached to its thread, or the caller's process made the last input; refused otherwise.
BOOL SetForegroundWindow(HWND hWnd);
BOOL AttachThreadInput(DWORD idAttach, DWORD idAttachTo, BOOL fAttach);
// The window must belong to the calling thread or to a thread attached to it.
HWND SetFocus(HWND hWnd);
HWND GetFocus();

inline constexpr DWORD GUI_CARETBLINKING = 0x00000001;

struct GUITHREADINFO {
  DWORD cbSize;
  DWORD flags;
  HWND hwndActive;
  HWND hwndFocus;
  HWND hwndCapture;
  HWND hwndMenuOwner;
  HWND hwndMoveSize;
  HWND hwndCaret;
  RECT rcCaret;  // in the client coordinates of hwndCaret
};

// idThread 0 asks for the foreground thread.
BOOL GetGUIThreadInfo(DWORD idThread, GUITHREADINFO* pgui);
BOOL GetCursorPos(POINT* lpPoint);

// The window gets the mouse messages wherever the cursor is, until the capture is released or
// another window takes it (WM_CAPTURECHANGED tells the window that loses it). Answers the window
// that had the capture before, or NULL.
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
// The capture window when it belongs to the calling thread, else NULL.
HWND GetCapture();

}  // namespace quorbin::os
