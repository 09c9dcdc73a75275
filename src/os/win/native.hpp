#pragma once
// What every file of the Windows backend starts with: our declarations of the seam first, then
// the platform's headers, then the casts between the two. Our structs have the platform's layout
// (layout.cpp checks each one), so a pointer to ours goes to Windows as a pointer to its own type.
#include "os/win32.hpp"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace quorbin::os::win {

// A handle, a pointer to one of our structs or a callback of ours as the platform's type, or back.
template <class To, class From>
To cast(From from) {
  static_assert(sizeof(To) == sizeof(From));
  return reinterpret_cast<To>(from);
}

// Both are UTF-16 code units on Windows.
inline const wchar_t* wide(LPCWSTR text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* wide(LPWSTR text) { return reinterpret_cast<wchar_t*>(text); }

}  // namespace quorbin::os::win
