#pragma once
// Network addresses as the link address guard judges them, and the ranges it refuses: those of
// this machine, of the local network and of no host at all.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbin::link_preview {

struct IpAddress {
  enum class Family : std::uint8_t { V4, V6 };

  Family family = Family::V4;
  // Network byte order; an IPv4 address uses the first four.
  std::array<std::uint8_t, 16> bytes{};

  static IpAddress v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);

  // "203.0.113.5" or "2001:db8::1" (no brackets).
  std::string text() const;

  bool operator==(const IpAddress&) const = default;
};

// A literal address: dotted IPv4, or IPv6 with or without the URL's square brackets. None for
// anything else, host names included.
std::optional<IpAddress> parse_ip_literal(std::string_view text);

// Loopback, private, link-local, unspecified and broadcast addresses, IPv4 addresses mapped into
// IPv6 judged as the IPv4 address they carry.
bool is_refused_address(const IpAddress& address);

}  // namespace quorbin::link_preview
