#include "models.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include <fmt/format.h>

#include "store/sqlite.hpp"
#include "util/json_writer.hpp"
#include "util/log.hpp"
#include "util/time.hpp"
#include "util/utf8.hpp"

namespace quorbin::models {
namespace {

struct ContentTypeTexts {
  std::string_view name;
  std::string_view tag;
};

// Indexed by the enum's value.
constexpr std::array<ContentTypeTexts, 11> kContentTypes{{
    {"PlainText", "plainText"},
    {"RichText", "richText"},
    {"Html", "html"},
    {"Image", "image"},
    {"Url", "url"},
    {"FileUrl", "fileUrl"},
    {"Color", "color"},
    {"Email", "email"},
    {"Credential", "credential"},
    {"Card", "card"},
    {"Unknown", "unknown"},
}};
static_assert(kContentTypes.size() == std::size_t(ContentType::Unknown) + 1);

// A stored id that is not a UUID still lists, as the nil id, rather than hiding the whole list.
util::Uuid id_or_nil(std::string_view text) { return util::parse_uuid(text).value_or(util::Uuid{}); }

util::UtcTime time_or_now(std::string_view text) {
  if (auto t = util::parse_timestamp(text)) return *t;
  return util::clock().now_utc();
}

std::optional<util::UtcTime> optional_time(const std::optional<std::string>& text) {
  return text ? util::parse_timestamp(*text) : std::nullopt;
}

// The six link columns, link_title to link_failed, starting at `first`. The raw reads come first
// so that conversion only sees rows whose storage classes are right.
struct RawLink {
  std::optional<std::string> title, description, image_path, site_name, fetched_at;
  bool failed;

  static RawLink read(store::Row& row, int first) {
    return RawLink{row.optional_text(first),     row.optional_text(first + 1), row.optional_text(first + 2),
                   row.optional_text(first + 3), row.optional_text(first + 4), row.flag(first + 5)};
  }

  LinkPreview convert() const {
    return LinkPreview{title, description, image_path, site_name, optional_time(fetched_at), failed};
  }
};

// The JSON text is written by hand: lists send hundreds of summaries at a time, and building a
// document tree for each costs several times what writing the text does.

void append_optional(std::string& out, const std::optional<std::string>& text) {
  if (text) {
    json::append_quoted(out, *text);
  } else {
    out += "null";
  }
}

void append_bool(std::string& out, bool value) { out += value ? "true" : "false"; }

void append_link(std::string& out, const LinkPreview& link) {
  out += "{\"title\":";
  append_optional(out, link.title);
  out += ",\"description\":";
  append_optional(out, link.description);
  out += ",\"imagePath\":";
  append_optional(out, link.image_path);
  out += ",\"siteName\":";
  append_optional(out, link.site_name);
  out += ",\"fetchedAt\":";
  append_optional(out, link.fetched_at ? std::optional(util::json_time_text(*link.fetched_at)) : std::nullopt);
  out += ",\"failed\":";
  append_bool(out, link.failed);
  out += '}';
}

}  // namespace

ContentType content_type_from_str(std::string_view tag) {
  for (std::size_t i = 0; i < kContentTypes.size(); ++i) {
    if (kContentTypes[i].tag == tag) return ContentType(i);
  }
  log::warn("quorbin_lib::models",
            "ContentType::from_str: unrecognised tag {:?} — mapping to Unknown. DB schema may be ahead of this build.",
            tag);
  return ContentType::Unknown;
}

std::string_view content_type_tag(ContentType type) { return kContentTypes[std::size_t(type)].tag; }

std::string_view content_type_name(ContentType type) { return kContentTypes[std::size_t(type)].name; }

Result<ItemSummary> row_to_item(const store::Statement& statement) {
  store::Row row(statement);
  std::string_view id = row.text_view(0);
  std::string_view tag = row.text_view(1);
  auto text_preview = row.optional_text(2);
  auto source_app = row.optional_text(3);
  std::string_view created_at = row.text_view(4);
  bool is_pinned = row.flag(5);
  std::int64_t byte_size = row.integer(6);
  auto thumbnail_path = row.optional_text(7);
  RawLink link = RawLink::read(row, 8);
  if (auto ok = row.status(); !ok) return std::unexpected(ok.error());

  return ItemSummary{id_or_nil(id),   content_type_from_str(tag), std::move(text_preview), std::move(source_app),
                     time_or_now(created_at), is_pinned, byte_size, std::move(thumbnail_path), link.convert()};
}

Result<ClipboardItem> row_to_clipboard_item(const store::Statement& statement) {
  store::Row row(statement);
  std::string_view id = row.text_view(0);
  std::string_view tag = row.text_view(1);
  Bytes data = row.blob(2);
  auto text_preview = row.optional_text(3);
  auto source_app = row.optional_text(4);
  std::string content_hash = row.text(5);
  std::string_view created_at = row.text_view(6);
  bool is_pinned = row.flag(7);
  std::int64_t byte_size = row.integer(8);
  auto thumbnail_path = row.optional_text(9);
  RawLink link = RawLink::read(row, 10);
  if (auto ok = row.status(); !ok) return std::unexpected(ok.error());

  return ClipboardItem{id_or_nil(id),
                       content_type_from_str(tag),
                       std::move(data),
                       std::move(text_preview),
                       std::move(source_app),
                       std::move(content_hash),
                       time_or_now(created_at),
                       is_pinned,
                       byte_size,
                       std::move(thumbnail_path),
                       std::move(link.title),
                       std::move(link.description),
                       std::move(link.image_path),
                       std::move(link.site_name),
                       optional_time(link.fetched_at),
                       link.failed};
}

void append_json(std::string& out, const ItemSummary& s) {
  out += "{\"id\":\"";
  out += util::to_hyphenated(s.id);
  out += "\",\"contentType\":\"";
  out += content_type_tag(s.content_type);
  out += "\",\"textPreview\":";
  append_optional(out, s.text_preview);
  out += ",\"sourceApp\":";
  append_optional(out, s.source_app);
  out += ",\"createdAt\":\"";
  out += util::json_time_text(s.created_at);
  out += "\",\"isPinned\":";
  append_bool(out, s.is_pinned);
  out += ",\"byteSize\":";
  fmt::format_to(std::back_inserter(out), "{}", s.byte_size);
  out += ",\"thumbnailPath\":";
  append_optional(out, s.thumbnail_path);
  out += ",\"linkPreview\":";
  append_link(out, s.link_preview);
  out += '}';
}

std::string to_json(const ItemSummary& summary) {
  std::string out;
  append_json(out, summary);
  return out;
}

std::string to_json(std::span<const ItemSummary> summaries) {
  // Fixed keys and values take under 400 bytes; the free texts come on top.
  constexpr std::size_t kFixedPart = 400;
  auto length = [](const std::optional<std::string>& text) { return text ? text->size() : 0; };
  std::size_t estimate = 2;
  for (const ItemSummary& s : summaries) {
    const LinkPreview& link = s.link_preview;
    estimate += kFixedPart + length(s.text_preview) + length(s.source_app) + length(s.thumbnail_path) +
                length(link.title) + length(link.description) + length(link.image_path) + length(link.site_name);
  }
  std::string out;
  out.reserve(estimate);
  out += '[';
  for (std::size_t i = 0; i < summaries.size(); ++i) {
    if (i) out += ',';
    append_json(out, summaries[i]);
  }
  out += ']';
  return out;
}

std::string to_json(const ClipboardUpdatedPayload& payload) {
  std::string out = "{\"inserted\":";
  append_bool(out, payload.inserted);
  if (payload.id) {
    out += ",\"id\":";
    json::append_quoted(out, *payload.id);
  }
  out += '}';
  return out;
}

std::string command_error_to_json(std::string_view message) {
  std::string out = "{\"message\":";
  json::append_quoted(out, message);
  out += '}';
  return out;
}

}  // namespace quorbin::models
