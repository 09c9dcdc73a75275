#pragma once
// One entry of a paste queue and the clipboard format it is announced in.
#include <optional>

#include "models.hpp"
#include "os/win32/types.hpp"

namespace quorbin::queue_paste {

struct QueuedItem {
  models::ContentType content_type = models::ContentType::PlainText;
  // The bytes that are rendered: an item's data, except for RichText, whose document's text is
  // queued because a paste queue only hands out plain text and images.
  models::Bytes data;
};

// CF_UNICODETEXT for the text-like types, CF_DIB for images, none for what cannot be queued.
std::optional<os::UINT> queue_format(models::ContentType content_type);

}  // namespace quorbin::queue_paste
