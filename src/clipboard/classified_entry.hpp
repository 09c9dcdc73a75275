#pragma once
#include <optional>
#include <string>

#include "models.hpp"

namespace quorbin::clipboard {

// A capture on its way to the store. The source application travels beside it to the insert.
struct ClassifiedEntry {
  models::ContentType content_type = models::ContentType::PlainText;
  // The content as the item stores it.
  models::Bytes data;
  std::optional<std::string> text_preview;
  // A ready WebP thumbnail, only for images.
  std::optional<models::Bytes> thumbnail;
};

}  // namespace quorbin::clipboard
