#pragma once
// The page's own clipboard access: the clipboard held open for one read or write, with no owner
// window, and a format's data as bytes in and out of a global memory block.
#include <span>
#include <string>

#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::host {

// Holds the clipboard open for its lifetime.
class OpenClipboard {
 public:
  OpenClipboard();
  ~OpenClipboard();
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  // The failure to open it, if any.
  const Result<>& opened() const { return opened_; }

 private:
  Result<> opened_;
};

// Empties the clipboard and puts `bytes` on it under `format`, opening it for the call.
Result<> write_clipboard(os::UINT format, std::span<const std::uint8_t> bytes);

// The bytes of `format` on the open clipboard; `missing` is the error when it holds none.
Result<std::string> clipboard_bytes(os::UINT format, std::string_view missing);

}  // namespace quorbin::host
