#include "queue_paste/queued_item.hpp"

#include "os/win32/clipboard.hpp"

namespace quorbin::queue_paste {

std::optional<os::UINT> queue_format(models::ContentType content_type) {
  using models::ContentType;
  switch (content_type) {
    case ContentType::PlainText:
    case ContentType::RichText:
    case ContentType::Html:
    case ContentType::Url:
    case ContentType::Color:
    case ContentType::Email: return os::CF_UNICODETEXT;
    case ContentType::Image: return os::CF_DIB;
    case ContentType::FileUrl:
    case ContentType::Credential:
    case ContentType::Card:
    case ContentType::Unknown: break;
  }
  return std::nullopt;
}

}  // namespace quorbin::queue_paste
