#pragma once
// How paste_item writes rich text and HTML: in their own formats, or as plain text.
#include <cstdint>
#include <vector>

#include "models.hpp"

namespace quorbin::paste {

enum class PasteMode : std::uint8_t { KeepFormats = 0, PlainText = 1 };

struct PastePayload {
  models::ContentType content_type = models::ContentType::PlainText;
  models::Bytes data;
};

// In PlainText mode a RichText item becomes the whole text of its document and an Html item its
// tag-stripped text, both as PlainText; everything else is written as it is. The history list's
// preview would not do for rich text: it is cut, and it shows the font table.
PastePayload payload_for_mode(const models::ClipboardItem& item, std::uint8_t mode);

}  // namespace quorbin::paste
