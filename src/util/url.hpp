#pragma once
// URLs parsed and serialised by the WHATWG URL Standard's rules (UTF-8 only, no setters): links
// that the user copied, and the references found in fetched pages resolved against their page.
// Domains go to ASCII as the URL standard's domain to ASCII does it: ICU's UTS #46 processing,
// non-transitional, with the Bidi and joiner checks and without the STD3, hyphen or DNS length
// checks, so hosts read as browsers read them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"

namespace quorbin::url {

enum class HostKind : std::uint8_t { Domain, Ipv4, Ipv6, Opaque, Empty };

struct Host {
  HostKind kind = HostKind::Empty;
  std::string name;  // the ASCII text of a Domain or an Opaque host
  std::uint32_t ipv4 = 0;
  std::array<std::uint16_t, 8> ipv6{};

  // The standard's host serialisation: dotted IPv4, bracketed and compressed IPv6, else the name.
  std::string serialize() const;

  bool operator==(const Host&) const = default;
};

// The host parser: `input` as it stands between the authority's delimiters (UTF-8, invalid
// sequences counting as U+FFFD; percent-encoded or not). With `opaque` (hosts of non-special schemes) only brackets and forbidden code points are
// looked at; otherwise the text is percent-decoded, taken to ASCII and read as IPv4 when it ends
// in a number.
Result<Host> parse_host(std::string_view input, bool opaque = false);

class Url {
 public:
  // An absolute URL. `input` is UTF-8; invalid sequences count as U+FFFD.
  static Result<Url> parse(std::string_view input);
  // `input` resolved against `base` (relative references allowed).
  static Result<Url> parse(std::string_view input, const Url& base);
  Result<Url> resolve(std::string_view reference) const { return parse(reference, *this); }

  // The URL serialiser's text.
  std::string href() const;

  // Lower case, without the colon.
  const std::string& scheme() const { return scheme_; }
  const std::string& username() const { return username_; }
  const std::string& password() const { return password_; }
  const std::optional<Host>& host() const { return host_; }
  // The serialised host, or an empty text when there is none.
  std::string host_text() const;
  // Absent when not written or when it is the scheme's default port.
  std::optional<std::uint16_t> port() const { return port_; }
  // The path serialisation: "/a/b" for a path of segments, the text itself for an opaque path.
  std::string path() const;
  bool has_opaque_path() const { return opaque_path_.has_value(); }
  // Without the leading "?" or "#"; absent is not the same as empty.
  const std::optional<std::string>& query() const { return query_; }
  const std::optional<std::string>& fragment() const { return fragment_; }
  // http, https, ws, wss, ftp and file.
  bool is_special() const;

  bool operator==(const Url&) const = default;

 private:
  friend class Parser;

  std::string scheme_;
  std::string username_;
  std::string password_;
  std::optional<Host> host_;
  std::optional<std::uint16_t> port_;
  std::vector<std::string> path_;
  std::optional<std::string> opaque_path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

bool is_special_scheme(std::string_view scheme);
// 80, 443, 21 for the special schemes that have one.
std::optional<std::uint16_t> default_port(std::string_view scheme);

}  // namespace quorbin::url
