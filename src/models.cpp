#include "models.hpp"

#include <array>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "store/sqlite.hpp"
#include "util/log.hpp"
#include "util/time.hpp"

namespace quorbin::models {
namespace {

using Json = nlohmann::ordered_json;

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
util::Uuid id_or_nil(const std::string& text) { return util::parse_uuid(text).value_or(util::Uuid{}); }

util::UtcTime time_or_now(const std::string& text) {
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

Json nullable(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

Json link_json(const LinkPreview& link) {
  Json j = Json::object();
  j["title"] = nullable(link.title);
  j["description"] = nullable(link.description);
  j["imagePath"] = nullable(link.image_path);
  j["siteName"] = nullable(link.site_name);
  j["fetchedAt"] = link.fetched_at ? Json(util::json_time_text(*link.fetched_at)) : Json(nullptr);
  j["failed"] = link.failed;
  return j;
}

Json summary_json(const ItemSummary& s) {
  Json j = Json::object();
  j["id"] = util::to_hyphenated(s.id);
  j["contentType"] = content_type_tag(s.content_type);
  j["textPreview"] = nullable(s.text_preview);
  j["sourceApp"] = nullable(s.source_app);
  j["createdAt"] = util::json_time_text(s.created_at);
  j["isPinned"] = s.is_pinned;
  j["byteSize"] = s.byte_size;
  j["thumbnailPath"] = nullable(s.thumbnail_path);
  j["linkPreview"] = link_json(s.link_preview);
  return j;
}

std::string dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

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
  std::string id = row.text(0);
  std::string tag = row.text(1);
  auto text_preview = row.optional_text(2);
  auto source_app = row.optional_text(3);
  std::string created_at = row.text(4);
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
  std::string id = row.text(0);
  std::string tag = row.text(1);
  Bytes data = row.blob(2);
  auto text_preview = row.optional_text(3);
  auto source_app = row.optional_text(4);
  std::string content_hash = row.text(5);
  std::string created_at = row.text(6);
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

std::string to_json(const ItemSummary& summary) { return dump(summary_json(summary)); }

void append_json(std::string& out, const ItemSummary& summary) { out += dump(summary_json(summary)); }

std::string to_json(const ClipboardUpdatedPayload& payload) {
  Json j = Json::object();
  j["inserted"] = payload.inserted;
  if (payload.id) j["id"] = *payload.id;
  return dump(j);
}

std::string command_error_to_json(std::string_view message) {
  Json j = Json::object();
  j["message"] = message;
  return dump(j);
}

}  // namespace quorbin::models
