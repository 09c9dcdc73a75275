// Reading declared records: members matched by key (or by position in the array form), each
// declared key at most once, every required key present.
#include <algorithm>

#include <fmt/format.h>

#include "util/crash.hpp"
#include "util/json_parser.hpp"

namespace quorbin::json {

Result<void> Parser::read_record(std::string_view name, std::span<const FieldShape> fields, FieldReader read_field) {
  if (fields.size() > 64) crash(fmt::format("record {} declares more than 64 fields", name));
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  if (*type != Type::Object && *type != Type::Array) return invalid_type(fmt::format("struct {}", name));
  if (auto r = open(); !r) return r;
  return *type == Type::Object ? read_record_object(fields, read_field) : read_record_array(name, fields, read_field);
}

Result<void> Parser::read_record_object(std::span<const FieldShape> fields, FieldReader read_field) {
  std::uint64_t seen = 0;
  for (;;) {
    auto another = more('}');
    if (!another) return std::unexpected(another.error());
    if (!*another) break;
    std::string key;
    if (auto r = read_key(&key); !r) return r;
    auto field = std::ranges::find(fields, key, &FieldShape::name);
    if (field == fields.end()) {
      if (auto r = colon(); !r) return r;
      if (auto r = skip_value(); !r) return r;
      continue;
    }
    auto index = static_cast<std::size_t>(field - fields.begin());
    std::uint64_t bit = std::uint64_t{1} << index;
    if (seen & bit) return fail(fmt::format("duplicate field `{}`", key));
    seen |= bit;
    if (auto r = colon(); !r) return r;
    if (auto r = read_field(*this, index); !r) return r;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].required && !(seen & (std::uint64_t{1} << i))) return fail(fmt::format("missing field `{}`", fields[i].name));
  }
  return {};
}

Result<void> Parser::read_record_array(std::string_view name, std::span<const FieldShape> fields, FieldReader read_field) {
  auto invalid_length = [&](std::size_t found) {
    return fail(fmt::format("invalid length {}, expected struct {} with {} element{}", found, name, fields.size(),
                            fields.size() == 1 ? "" : "s"));
  };
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto another = more(']');
    if (!another) return std::unexpected(another.error());
    if (!*another) return invalid_length(i);
    if (auto r = read_field(*this, i); !r) return r;
  }
  std::size_t count = fields.size();
  for (;;) {
    auto another = more(']');
    if (!another) return std::unexpected(another.error());
    if (!*another) break;
    if (auto r = skip_value(); !r) return r;
    ++count;
  }
  if (count != fields.size()) return invalid_length(count);
  return {};
}

}  // namespace quorbin::json
