#include "clipboard/clip_payload.hpp"

#include <cstring>
#include <utility>

#include "os/win32.hpp"

namespace quorbin::clipboard {

std::optional<ClipPayload> ClipPayload::block(std::span<const std::byte> bytes) {
  os::HGLOBAL handle = os::GlobalAlloc(os::GMEM_MOVEABLE | os::GMEM_ZEROINIT, bytes.size());
  if (!handle) return std::nullopt;
  ClipPayload payload(handle, false);
  void* memory = os::GlobalLock(handle);
  if (!memory) return std::nullopt;
  if (!bytes.empty()) std::memcpy(memory, bytes.data(), bytes.size());
  os::GlobalUnlock(handle);
  return payload;
}

std::optional<ClipPayload> ClipPayload::block(std::string_view bytes) {
  return block(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

std::optional<ClipPayload> ClipPayload::text(std::u16string_view text) {
  std::u16string terminated(text);
  terminated.push_back(u'\0');
  return block(std::as_bytes(std::span(terminated.data(), terminated.size())));
}

ClipPayload::ClipPayload(ClipPayload&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), is_bitmap_(other.is_bitmap_) {}

ClipPayload::~ClipPayload() {
  if (!handle_) return;
  if (is_bitmap_)
    os::DeleteObject(handle_);
  else
    os::GlobalFree(handle_);
}

bool ClipPayload::set_as(os::UINT format) {
  if (!os::SetClipboardData(format, handle_)) return false;
  handle_ = nullptr;
  return true;
}

}  // namespace quorbin::clipboard
