#pragma once
// A clipboard format's memory block, locked for as long as this lives. The clipboard must be open.
#include <optional>
#include <string_view>

#include "os/win32/types.hpp"

namespace quorbin::clipboard {

class GlobalBlock {
 public:
  // None when the format is absent or its block cannot be locked.
  static std::optional<GlobalBlock> of_format(os::UINT format);

  GlobalBlock(GlobalBlock&& other) noexcept;
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;
  GlobalBlock& operator=(GlobalBlock&&) = delete;
  ~GlobalBlock();

  // The whole memory object, GlobalSize bytes.
  std::string_view bytes() const { return bytes_; }

 private:
  GlobalBlock(os::HANDLE handle, std::string_view bytes) : handle_(handle), bytes_(bytes) {}

  os::HANDLE handle_;
  std::string_view bytes_;
};

}  // namespace quorbin::clipboard
