#pragma once
// The Windows icon file of the application icon: one PNG image per size, smallest first.
#include <cstdint>
#include <span>
#include <string>

#include "util/error.hpp"

namespace quorbin::tools {

struct IcoImage {
  std::uint32_t size;     // pixels square, 1 to 256
  std::string png;        // the image's PNG bytes, stored as they are
};

// The bytes of an .ico file holding `images` in the order given.
Result<std::string> ico_file(std::span<const IcoImage> images);

}  // namespace quorbin::tools
