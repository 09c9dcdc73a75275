#include "util/json_writer.hpp"

#include <nlohmann/json.hpp>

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

std::string quote(std::string_view text) { return write_compact(nlohmann::json(std::string(text))); }

}  // namespace quorbin::json
