#pragma once
// Basic Windows types, shaped like the platform's so that the Windows backend can forward each
// call one to one. Handles are distinct opaque pointer types, as with STRICT.
#include <cstddef>
#include <cstdint>

namespace quorbin::os {

using BOOL = int;
using BYTE = std::uint8_t;
using PBYTE = BYTE*;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using ATOM = WORD;
using SIZE_T = std::size_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = ULONG_PTR;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using HRESULT = std::int32_t;
using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

#define QUORBIN_DECLARE_HANDLE(name) \
  struct name##__ {                  \
    int unused;                      \
  };                                 \
  using name = name##__*

QUORBIN_DECLARE_HANDLE(HWND);
QUORBIN_DECLARE_HANDLE(HINSTANCE);
QUORBIN_DECLARE_HANDLE(HICON);
QUORBIN_DECLARE_HANDLE(HCURSOR);
QUORBIN_DECLARE_HANDLE(HBRUSH);
QUORBIN_DECLARE_HANDLE(HMENU);
QUORBIN_DECLARE_HANDLE(HDC);
QUORBIN_DECLARE_HANDLE(HBITMAP);
QUORBIN_DECLARE_HANDLE(HRGN);
QUORBIN_DECLARE_HANDLE(HMONITOR);
QUORBIN_DECLARE_HANDLE(HWINEVENTHOOK);
QUORBIN_DECLARE_HANDLE(HKEY);
#undef QUORBIN_DECLARE_HANDLE

using HANDLE = void*;
using HGLOBAL = HANDLE;
using HLOCAL = HANDLE;
using HGDIOBJ = HANDLE;
using HMODULE = HINSTANCE;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

struct POINT {
  LONG x;
  LONG y;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

}  // namespace quorbin::os
