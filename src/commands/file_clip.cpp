#include "commands/file_clip.hpp"

#include "commands/item_support.hpp"
#include "store/items.hpp"
#include "util/utf8.hpp"

#include <algorithm>

namespace quorbin::commands {
namespace {

// The offset of the first byte that starts no valid UTF-8 sequence; `text` is known to hold one.
std::size_t first_invalid_byte(std::string_view text) {
  std::size_t pos = 0;
  for (;;) {
    std::size_t length = 1;
    while (length <= 4 && pos + length <= text.size() && !utf8::is_valid(text.substr(pos, length))) ++length;
    if (length > 4 || pos + length > text.size()) return pos;
    pos += length;
  }
}

}  // namespace

Result<std::vector<std::string>> file_clip_paths(store::Store& store, std::string_view id_text) {
  auto id = parse_item_id(id_text);
  if (!id) return std::unexpected(id.error());
  auto item = store::load_item(store, *id);
  if (!item) return std::unexpected(item.error());
  if (!*item) return fail("item {} not found", id_text);
  if ((*item)->content_type != models::ContentType::FileUrl) return fail("item is not a file clip");
  std::string_view text(reinterpret_cast<const char*>((*item)->data.data()), (*item)->data.size());
  if (!utf8::is_valid(text)) return fail("file-clip BLOB is not UTF-8: invalid utf-8 sequence from index {}", first_invalid_byte(text));
  std::vector<std::string> paths;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) paths.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (paths.empty()) return fail("file clip has no paths");
  return paths;
}

}  // namespace quorbin::commands
