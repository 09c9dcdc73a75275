#pragma once
// UUIDs: item ids are version 4 UUIDs, stored and sent as hyphenated lower-case text.
#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::util {

struct Uuid {
  std::array<std::uint8_t, 16> bytes{};

  bool is_nil() const;
  auto operator<=>(const Uuid&) const = default;
};

// A version 4 (random) UUID made from 16 random bytes: the version and variant bits are set, the
// other 122 bits are the caller's.
Uuid uuid_v4_from_bytes(std::array<std::uint8_t, 16> random);

// "67e55044-10b1-426f-9247-bb680e5fe0c8"
std::string to_hyphenated(const Uuid& id);

// The 32 lower-case hex digits without hyphens: "67e5504410b1426f9247bb680e5fe0c8".
std::string to_simple(const Uuid& id);

// Any standard text form: hyphenated, 32 hex digits, braced ("{…}" around the hyphenated form)
// or URN ("urn:uuid:" before the hyphenated form); hex digits of either case. The error says
// what is wrong with the text; callers put it into their own message ("invalid uuid: {}").
Result<Uuid> parse_uuid(std::string_view text);

}  // namespace quorbin::util
