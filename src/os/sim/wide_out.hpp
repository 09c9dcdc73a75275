#pragma once
// Windows' convention for a string returned into the caller's buffer.
#include <algorithm>
#include <string_view>

#include "os/win32/types.hpp"

namespace quorbin::os::sim {

// Writes `text` and a terminator and returns its length when it fits in `size` units; otherwise
// writes nothing and returns the size needed, terminator included.
inline DWORD copy_to_buffer(std::u16string_view text, LPWSTR buffer, DWORD size) {
  const auto length = static_cast<DWORD>(text.size());
  if (buffer == nullptr || size <= length) return length + 1;
  std::copy(text.begin(), text.end(), buffer);
  buffer[length] = u'\0';
  return length;
}

}  // namespace quorbin::os::sim
