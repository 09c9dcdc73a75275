#include "link_preview/ip_address.hpp"

#include <algorithm>

#include "system_sockets.hpp"

namespace quorbin::link_preview {
namespace {

bool is_refused_v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  if (a == 0 || a == 10 || a == 127) return true;  // this network, private, loopback
  if (a == 169 && b == 254) return true;            // link-local
  if (a == 172 && b >= 16 && b <= 31) return true;  // private
  if (a == 192 && b == 168) return true;            // private
  return a == 255 && b == 255 && c == 255 && d == 255;  // broadcast
}

bool is_v4_mapped(const std::array<std::uint8_t, 16>& bytes) {
  return std::all_of(bytes.begin(), bytes.begin() + 10, [](std::uint8_t b) { return b == 0; }) && bytes[10] == 0xFF &&
         bytes[11] == 0xFF;
}

}  // namespace

IpAddress IpAddress::v4(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
  IpAddress out;
  out.bytes[0] = a;
  out.bytes[1] = b;
  out.bytes[2] = c;
  out.bytes[3] = d;
  return out;
}

std::string IpAddress::text() const {
  char buffer[INET6_ADDRSTRLEN] = {};
  inet_ntop(family == Family::V4 ? AF_INET : AF_INET6, bytes.data(), buffer, sizeof buffer);
  return buffer;
}

std::optional<IpAddress> parse_ip_literal(std::string_view text) {
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  // inet_pton wants a terminated text, and no address is longer than this.
  if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return std::nullopt;
  std::string terminated(text);
  IpAddress out;
  if (terminated.find(':') != std::string::npos) {
    out.family = IpAddress::Family::V6;
    if (inet_pton(AF_INET6, terminated.c_str(), out.bytes.data()) == 1) return out;
  } else if (inet_pton(AF_INET, terminated.c_str(), out.bytes.data()) == 1) {
    return out;
  }
  return std::nullopt;
}

bool is_refused_address(const IpAddress& address) {
  const auto& b = address.bytes;
  if (address.family == IpAddress::Family::V4) return is_refused_v4(b[0], b[1], b[2], b[3]);
  if (is_v4_mapped(b)) return is_refused_v4(b[12], b[13], b[14], b[15]);
  bool leading_zero = std::all_of(b.begin(), b.end() - 1, [](std::uint8_t x) { return x == 0; });
  if (leading_zero && (b[15] == 0 || b[15] == 1)) return true;  // unspecified, loopback
  if ((b[0] & 0xFE) == 0xFC) return true;                         // fc00::/7, unique local
  return b[0] == 0xFE && (b[1] & 0xC0) == 0x80;                   // fe80::/10, link-local
}

}  // namespace quorbin::link_preview
