#pragma once
// Answers to WM_RENDERFORMAT: the queued item's data set on the clipboard that the requesting
// application holds open, without opening it again.
#include <cstdint>
#include <span>

#include "models.hpp"

namespace quorbin::queue_paste {

// CF_UNICODETEXT: the data as UTF-8 (invalid data as empty text); an Html item's tags stripped.
// True when SetClipboardData accepted it.
bool render_queue_text(models::ContentType content_type, std::span<const std::uint8_t> data);

// CF_DIB: the image in 8-bit RGB as a packed DIB with a 24-bit info header. True when
// SetClipboardData accepted it.
bool render_queue_image(std::span<const std::uint8_t> data);

}  // namespace quorbin::queue_paste
