#include "paste/paste_mode.hpp"

#include <string>
#include <string_view>

#include "clipboard/html_plain_text.hpp"
#include "clipboard/rtf_text.hpp"
#include "util/utf8.hpp"

namespace quorbin::paste {
namespace {

models::Bytes bytes_of(std::string_view text) { return models::Bytes(text.begin(), text.end()); }

}  // namespace

PastePayload payload_for_mode(const models::ClipboardItem& item, std::uint8_t mode) {
  using models::ContentType;
  if (mode == static_cast<std::uint8_t>(PasteMode::PlainText)) {
    std::string_view data(reinterpret_cast<const char*>(item.data.data()), item.data.size());
    if (item.content_type == ContentType::RichText)
      return {ContentType::PlainText, bytes_of(clipboard::rtf_document_text(data))};
    if (item.content_type == ContentType::Html)
      return {ContentType::PlainText, bytes_of(clipboard::html_to_plain_text(utf8::decode_lossy(data)))};
  }
  return {item.content_type, item.data};
}

}  // namespace quorbin::paste
