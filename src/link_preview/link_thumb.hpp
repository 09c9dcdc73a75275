#pragma once
// The body of the command get_link_thumb: a stored link preview image for the page.
#include <optional>
#include <string>
#include <string_view>

#include "store/store.hpp"
#include "util/error.hpp"

namespace quorbin::link_preview {

// The stored image file of item `id_text` as standard padded base64, or none when no item has
// the id or the item has no image. Failures: "invalid uuid: {}", the database's own text, or
// "read link thumb: {}" when the file cannot be read.
Result<std::optional<std::string>> get_link_thumb(store::Store& store, std::string_view id_text);

}  // namespace quorbin::link_preview
