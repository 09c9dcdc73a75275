#pragma once
// Data made ready for one clipboard format before the clipboard is opened: a movable memory
// block or a bitmap. It is freed unless the clipboard took it over.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "os/win32/types.hpp"

namespace quorbin::clipboard {

class ClipPayload {
 public:
  // A movable, zero-filled block holding `bytes`; none, with the last error set, when it
  // cannot be allocated or locked.
  static std::optional<ClipPayload> block(std::span<const std::byte> bytes);
  static std::optional<ClipPayload> block(std::string_view bytes);
  // A block holding `text` and its terminating NUL.
  static std::optional<ClipPayload> text(std::u16string_view text);
  static ClipPayload bitmap(os::HBITMAP bitmap) { return ClipPayload(bitmap, true); }

  ClipPayload(ClipPayload&& other) noexcept;
  ClipPayload& operator=(ClipPayload&&) = delete;
  ClipPayload(const ClipPayload&) = delete;
  ClipPayload& operator=(const ClipPayload&) = delete;
  ~ClipPayload();

  // SetClipboardData; on success the clipboard owns the data. False with the last error set.
  bool set_as(os::UINT format);

 private:
  ClipPayload(os::HANDLE handle, bool is_bitmap) : handle_(handle), is_bitmap_(is_bitmap) {}

  os::HANDLE handle_;
  bool is_bitmap_;
};

}  // namespace quorbin::clipboard
