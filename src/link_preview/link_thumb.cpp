#include "link_preview/link_thumb.hpp"

#include <system_error>

#include "store/image_paths.hpp"
#include "store/items.hpp"
#include "util/base64.hpp"
#include "util/read_file.hpp"
#include "util/uuid.hpp"

namespace quorbin::link_preview {

Result<std::optional<std::string>> get_link_thumb(store::Store& store, std::string_view id_text) {
  auto id = util::parse_uuid(id_text);
  if (!id) return fail("invalid uuid: {}", id.error().message);
  auto item = store::load_item(store, *id);
  if (!item) return std::unexpected(item.error());
  if (!*item || !(*item)->link_image_path) return std::nullopt;

  auto path = store::stored_image_path(store.thumbnails_dir(), *(*item)->link_image_path);
  if (!path) return fail("read link thumb: {}", std::make_error_code(std::errc::invalid_argument).message());
  auto bytes = util::read_whole_file(*path);
  if (!bytes) return std::unexpected(bytes.error().prefixed("read link thumb"));
  return base64::encode(*bytes);
}

}  // namespace quorbin::link_preview
