#include "util/json_members.hpp"

#include <fmt/format.h>

#include "util/json_parser.hpp"

namespace quorbin::json {

Result<Members> Members::read(std::string_view text) {
  Parser parser(text);
  Members out;
  auto refused = [&parser](const Error& error) { return std::unexpected(parser.located(error)); };
  if (auto r = parser.begin_object("an object"); !r) return refused(r.error());
  for (;;) {
    auto key = parser.next_key();
    if (!key) return refused(key.error());
    if (!*key) break;
    auto value = parser.skip_value_text();
    if (!value) return refused(value.error());
    out.members_.emplace_back(std::move(**key), *value);
  }
  if (auto r = parser.finish(); !r) return refused(r.error());
  return out;
}

Result<std::optional<std::string_view>> Members::find(std::string_view key) const {
  std::optional<std::string_view> found;
  for (const auto& [name, value] : members_) {
    if (name != key) continue;
    if (found) return fail("duplicate field `{}`", key);
    found = value;
  }
  return found;
}

}  // namespace quorbin::json
