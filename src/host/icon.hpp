#pragma once
// Window and tray icons from the application's RGBA images.
#include "host/context.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin::host {

// A colour icon whose alpha channel is the image's; the caller destroys it with DestroyIcon.
Result<os::HICON> create_icon(const Image& image);

}  // namespace quorbin::host
