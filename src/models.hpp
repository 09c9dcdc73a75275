#pragma once
// The records that carry history items between the store, the clipboard engine, the commands and
// the page, their conversions from database rows and their JSON forms.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/clock.hpp"
#include "util/error.hpp"
#include "util/uuid.hpp"

namespace quorbin::store {
class Statement;
}

namespace quorbin::models {

using Bytes = std::vector<std::uint8_t>;

// Stored as one byte; the order is part of the stored form.
enum class ContentType : std::uint8_t {
  PlainText,
  RichText,
  Html,
  Image,
  Url,
  FileUrl,
  Color,
  Email,
  Credential,
  Card,
  Unknown,
};

// The variant whose tag is exactly `tag`; any other text is Unknown, with a warning, because a
// newer build may have written tags this one does not know.
ContentType content_type_from_str(std::string_view tag);
// The text in the database and in JSON: "plainText".
std::string_view content_type_tag(ContentType type);
// The text in log lines: "PlainText".
std::string_view content_type_name(ContentType type);

struct LinkPreview {
  std::optional<std::string> title;
  std::optional<std::string> description;
  std::optional<std::string> image_path;
  std::optional<std::string> site_name;
  std::optional<util::UtcTime> fetched_at;
  bool failed = false;

  bool operator==(const LinkPreview&) const = default;
};

// One full row of clipboard_items, as load_item returns it.
struct ClipboardItem {
  util::Uuid id;
  ContentType content_type = ContentType::Unknown;
  Bytes data;
  std::optional<std::string> text_preview;
  std::optional<std::string> source_app;
  std::string content_hash;
  util::UtcTime created_at;
  bool is_pinned = false;
  std::int64_t byte_size = 0;
  std::optional<std::string> thumbnail_path;
  std::optional<std::string> link_title;
  std::optional<std::string> link_description;
  std::optional<std::string> link_image_path;
  std::optional<std::string> link_site_name;
  std::optional<util::UtcTime> link_fetched_at;
  bool link_failed = false;
};

// What lists and the page see of an item.
struct ItemSummary {
  util::Uuid id;
  ContentType content_type = ContentType::Unknown;
  std::optional<std::string> text_preview;
  std::optional<std::string> source_app;
  util::UtcTime created_at;
  bool is_pinned = false;
  std::int64_t byte_size = 0;
  std::optional<std::string> thumbnail_path;
  LinkPreview link_preview;
};

// The payload of "clipboard-updated": `id` is the hyphenated id of a newly stored item.
struct ClipboardUpdatedPayload {
  bool inserted = false;
  std::optional<std::string> id;
};

// The error of every command, delivered to the page as {"message": text}.
struct CommandError {
  std::string message;
};

// The one column list from which every summary is read; queries splice it after "SELECT " and
// may add columns after it.
inline constexpr std::string_view SUMMARY_COLUMNS =
    "id, content_type, text_preview, source_app, created_at, is_pinned, byte_size, thumbnail_path, "
    "link_title, link_description, link_image_path, link_site_name, link_fetched_at, link_failed";

// The columns of a full item, in the order of ClipboardItem's fields.
inline constexpr std::string_view CLIPBOARD_ITEM_COLUMNS =
    "id, content_type, data, text_preview, source_app, content_hash, created_at, is_pinned, byte_size, "
    "thumbnail_path, link_title, link_description, link_image_path, link_site_name, link_fetched_at, link_failed";

// Rows are read leniently where the program can go on (an id that is not a UUID reads as the nil
// id, a created_at that is not a time as now, an unparsable link_fetched_at as none, an unknown
// tag as Unknown) and strictly where it cannot: a value of the wrong storage class is the error.
// row_to_item reads the first 14 columns as SUMMARY_COLUMNS.
Result<ItemSummary> row_to_item(const store::Statement& row);
// Reads the row's columns as CLIPBOARD_ITEM_COLUMNS.
Result<ClipboardItem> row_to_clipboard_item(const store::Statement& row);

// Compact JSON toward the page, keys in a fixed order, absent values as null. Texts that are not
// valid UTF-8 (the database does not check) are written with U+FFFD in place of the bad bytes.
std::string to_json(const ItemSummary& summary);
void append_json(std::string& out, const ItemSummary& summary);
// The JSON array of summaries that lists send, written into one buffer sized up front.
std::string to_json(std::span<const ItemSummary> summaries);
// {"inserted":false} when there is no id; the key is left out, not null.
std::string to_json(const ClipboardUpdatedPayload& payload);
std::string command_error_to_json(std::string_view message);

}  // namespace quorbin::models
