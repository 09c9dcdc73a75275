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

// In PlainText mode a RichText item becomes its text preview (empty without one) and an Html
// item its tag-stripped text, both as PlainText; everything else is written as it is.
PastePayload payload_for_mode(const models::ClipboardItem& item, std::uint8_t mode);

}  // namespace quorbin::paste
