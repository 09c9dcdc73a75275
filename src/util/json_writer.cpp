#include "util/json_writer.hpp"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "util/utf8.hpp"

namespace quorbin::json {
namespace {

constexpr int kCompact = -1;
constexpr int kPrettyIndent = 2;

template <class Json>
std::string dump(const Json& value, int indent) {
  // ensure_ascii off keeps UTF-8 as it is; `replace` turns bytes that are not UTF-8 into U+FFFD
  // instead of throwing.
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string write_compact(const nlohmann::ordered_json& value) { return dump(value, kCompact); }
std::string write_compact(const nlohmann::json& value) { return dump(value, kCompact); }
std::string write_pretty(const nlohmann::ordered_json& value) { return dump(value, kPrettyIndent); }
std::string write_pretty(const nlohmann::json& value) { return dump(value, kPrettyIndent); }

void append_quoted(std::string& out, std::string_view text) {
  std::string repaired;
  bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii && !utf8::is_valid(text)) {
    repaired = utf8::decode_lossy(text);
    text = repaired;
  }
  out += '"';
  std::size_t plain_from = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text, plain_from, i - plain_from);
    plain_from = i + 1;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += fmt::format("\\u{:04x}", c);
    }
  }
  out.append(text, plain_from, text.size() - plain_from);
  out += '"';
}

std::string quote(std::string_view text) {
  std::string out;
  append_quoted(out, text);
  return out;
}

}  // namespace quorbin::json
