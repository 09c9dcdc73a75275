#include "clipboard/global_block.hpp"

#include <utility>

#include "os/win32.hpp"

namespace quorbin::clipboard {

std::optional<GlobalBlock> GlobalBlock::of_format(os::UINT format) {
  os::HANDLE handle = os::GetClipboardData(format);
  if (!handle) return std::nullopt;
  void* data = os::GlobalLock(handle);
  if (!data) return std::nullopt;
  return GlobalBlock(handle, std::string_view(static_cast<const char*>(data), os::GlobalSize(handle)));
}

GlobalBlock::GlobalBlock(GlobalBlock&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), bytes_(other.bytes_) {}

GlobalBlock::~GlobalBlock() {
  if (handle_) os::GlobalUnlock(handle_);
}

}  // namespace quorbin::clipboard
