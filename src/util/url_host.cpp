#include <unicode/uidna.h>

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "util/ascii.hpp"
#include "util/url.hpp"
#include "util/url_percent.hpp"
#include "util/utf8.hpp"

namespace quorbin::url {
namespace {

bool is_ascii_hex_digit(char c) { return util::is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int hex_value(char c) { return util::is_ascii_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

bool is_forbidden_host_code_point(char c) {
  return std::string_view("\0\t\n\r #/:<>?@[\\]^|", 17).find(c) != std::string_view::npos;
}

bool is_forbidden_domain_code_point(char c) {
  auto b = static_cast<unsigned char>(c);
  return is_forbidden_host_code_point(c) || b <= 0x1F || c == '%' || b == 0x7F;
}

std::vector<std::string_view> split_on_dots(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) return parts;
    start = dot + 1;
  }
}

// An IPv4 part in decimal, octal (leading 0) or hexadecimal (leading 0x). Values past 2^32 are
// all out of range, so the value saturates instead of overflowing on long inputs.
std::optional<std::uint64_t> parse_ipv4_number(std::string_view input) {
  if (input.empty()) return std::nullopt;
  unsigned radix = 10;
  if (input.size() >= 2 && input[0] == '0' && (input[1] == 'x' || input[1] == 'X')) {
    input.remove_prefix(2);
    radix = 16;
  } else if (input.size() >= 2 && input[0] == '0') {
    input.remove_prefix(1);
    radix = 8;
  }
  constexpr std::uint64_t kSaturated = std::uint64_t{1} << 40;
  std::uint64_t value = 0;
  for (char c : input) {
    bool digit = radix == 16 ? is_ascii_hex_digit(c) : (c >= '0' && c < static_cast<char>('0' + radix));
    if (!digit) return std::nullopt;
    value = std::min(value * radix + static_cast<unsigned>(hex_value(c)), kSaturated);
  }
  return value;
}

bool ends_in_number(std::string_view input) {
  auto parts = split_on_dots(input);
  if (parts.back().empty()) {
    if (parts.size() == 1) return false;
    parts.pop_back();
  }
  std::string_view last = parts.back();
  bool all_digits = !last.empty() && std::all_of(last.begin(), last.end(), util::is_ascii_digit);
  return all_digits || parse_ipv4_number(last).has_value();
}

Result<Host> parse_ipv4(std::string_view input) {
  auto parts = split_on_dots(input);
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return fail("IPv4 address with more than four parts");
  std::vector<std::uint64_t> numbers;
  for (auto part : parts) {
    auto n = parse_ipv4_number(part);
    if (!n) return fail("IPv4 address with a non-numeric part");
    numbers.push_back(*n);
  }
  std::uint64_t last = numbers.back();
  numbers.pop_back();
  bool leading_out_of_range = std::any_of(numbers.begin(), numbers.end(), [](auto n) { return n > 255; });
  if (leading_out_of_range || last >= (std::uint64_t{1} << (8 * (4 - numbers.size())))) {
    return fail("IPv4 address part out of range");
  }
  std::uint64_t address = last;
  for (std::size_t i = 0; i < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  return Host{.kind = HostKind::Ipv4, .name = {}, .ipv4 = static_cast<std::uint32_t>(address)};
}

// The standard's IPv6 parser over the text between the brackets.
Result<Host> parse_ipv6(std::string_view input) {
  std::array<std::uint16_t, 8> address{};
  std::size_t piece = 0;
  std::optional<std::size_t> compress;
  std::size_t p = 0;
  auto c = [&]() -> char { return p < input.size() ? input[p] : '\0'; };
  auto at_end = [&] { return p >= input.size(); };

  if (c() == ':') {
    if (p + 1 >= input.size() || input[p + 1] != ':') return fail("IPv6 address with invalid compression");
    p += 2;
    compress = ++piece;
  }
  while (!at_end()) {
    if (piece == 8) return fail("IPv6 address with too many pieces");
    if (c() == ':') {
      if (compress) return fail("IPv6 address compressed more than once");
      ++p;
      compress = ++piece;
      continue;
    }
    unsigned value = 0, length = 0;
    while (length < 4 && !at_end() && is_ascii_hex_digit(c())) {
      value = value * 0x10 + static_cast<unsigned>(hex_value(c()));
      ++p;
      ++length;
    }
    if (!at_end() && c() == '.') {
      if (length == 0) return fail("IPv4 part of an IPv6 address has an invalid code point");
      p -= length;
      if (piece > 6) return fail("IPv6 address with IPv4 part has too many pieces");
      int numbers_seen = 0;
      while (!at_end()) {
        std::optional<unsigned> ipv4_piece;
        if (numbers_seen > 0) {
          if (c() != '.' || numbers_seen >= 4) return fail("IPv4 part of an IPv6 address has an invalid code point");
          ++p;
        }
        if (at_end() || !util::is_ascii_digit(c())) return fail("IPv4 part of an IPv6 address has an invalid code point");
        while (!at_end() && util::is_ascii_digit(c())) {
          unsigned number = static_cast<unsigned>(c() - '0');
          if (!ipv4_piece) {
            ipv4_piece = number;
          } else if (*ipv4_piece == 0) {
            return fail("IPv4 part of an IPv6 address has an invalid code point");
          } else {
            *ipv4_piece = *ipv4_piece * 10 + number;
          }
          if (*ipv4_piece > 255) return fail("IPv4 part of an IPv6 address is out of range");
          ++p;
        }
        address[piece] = static_cast<std::uint16_t>(address[piece] * 0x100 + *ipv4_piece);
        ++numbers_seen;
        if (numbers_seen == 2 || numbers_seen == 4) ++piece;
      }
      if (numbers_seen != 4) return fail("IPv4 part of an IPv6 address has too few parts");
      break;
    }
    if (!at_end() && c() == ':') {
      ++p;
      if (at_end()) return fail("IPv6 address has an invalid code point");
    } else if (!at_end()) {
      return fail("IPv6 address has an invalid code point");
    }
    address[piece] = static_cast<std::uint16_t>(value);
    ++piece;
  }
  if (compress) {
    std::size_t swaps = piece - *compress;
    for (std::size_t i = 7; i != 0 && swaps > 0; --i, --swaps) std::swap(address[i], address[*compress + swaps - 1]);
  } else if (piece != 8) {
    return fail("IPv6 address with too few pieces");
  }
  return Host{.kind = HostKind::Ipv6, .name = {}, .ipv4 = 0, .ipv6 = address};
}

Result<Host> parse_opaque_host(std::string_view input) {
  if (std::any_of(input.begin(), input.end(), is_forbidden_host_code_point)) {
    return fail("host has a forbidden code point");
  }
  if (input.empty()) return Host{};
  return Host{.kind = HostKind::Opaque, .name = detail::encode(input, detail::EncodeSet::C0Control)};
}

bool needs_idna(std::string_view domain) {
  for (char c : domain)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  for (auto label : split_on_dots(domain)) {
    if (label.size() >= 4 && util::ascii_lower(label[0]) == 'x' && util::ascii_lower(label[1]) == 'n' && label[2] == '-' &&
        label[3] == '-') {
      return true;
    }
  }
  return false;
}

// UTS #46 processing as the URL standard sets it up for domain to ASCII: non-transitional (ß
// stays), with the Bidi and joiner checks, without the STD3 rules, the hyphen checks or the DNS
// length checks. ICU always runs the last two, so their errors are set aside below.
const UIDNA* uts46() {
  static const std::unique_ptr<UIDNA, decltype(&uidna_close)> idna = [] {
    UErrorCode status = U_ZERO_ERROR;
    UIDNA* opened = uidna_openUTS46(UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ, &status);
    return std::unique_ptr<UIDNA, decltype(&uidna_close)>(U_SUCCESS(status) ? opened : nullptr, &uidna_close);
  }();
  return idna.get();
}

constexpr std::uint32_t kIgnoredIdnaErrors = UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG |
                                             UIDNA_ERROR_DOMAIN_NAME_TOO_LONG | UIDNA_ERROR_LEADING_HYPHEN |
                                             UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

Result<std::string> uts46_to_ascii(std::string_view domain) {
  const UIDNA* idna = uts46();
  if (idna == nullptr) return fail("domain to ASCII: the IDNA data is missing");
  const auto length = static_cast<std::int32_t>(domain.size());
  std::string out(domain.size() * 4 + 16, '\0');
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    std::int32_t written = uidna_nameToASCII_UTF8(idna, domain.data(), length, out.data(),
                                                  static_cast<std::int32_t>(out.size()), &info, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.assign(static_cast<std::size_t>(written), '\0');
      continue;
    }
    if (U_FAILURE(status)) return fail("domain to ASCII: {}", u_errorName(status));
    if ((info.errors & ~kIgnoredIdnaErrors) != 0) return fail("domain to ASCII: IDNA error {:#x}", info.errors);
    out.resize(static_cast<std::size_t>(written));
    return out;
  }
}

Result<std::string> domain_to_ascii(const std::string& domain) {
  std::string result;
  if (!needs_idna(domain)) {
    // UTS #46 without the STD3 rules only lower-cases such a domain.
    result = domain;
    for (char& c : result) c = util::ascii_lower(c);
  } else {
    auto ascii = uts46_to_ascii(domain);
    if (!ascii) return std::unexpected(ascii.error());
    result = std::move(*ascii);
  }
  if (result.empty()) return fail("domain to ASCII: empty domain");
  if (std::any_of(result.begin(), result.end(), is_forbidden_domain_code_point)) {
    return fail("domain has a forbidden code point");
  }
  return result;
}

void append_ipv6(std::string& out, const std::array<std::uint16_t, 8>& address) {
  // The longest run of two or more zero pieces (the first of equals) becomes "::".
  std::optional<std::size_t> compress;
  std::size_t longest = 1;
  for (std::size_t i = 0; i < 8;) {
    std::size_t run = 0;
    while (i + run < 8 && address[i + run] == 0) ++run;
    if (run > longest) {
      compress = i;
      longest = run;
    }
    i += run == 0 ? 1 : run;
  }
  for (std::size_t i = 0; i < 8; ++i) {
    if (compress && i == *compress) {
      out += i == 0 ? "::" : ":";
      i += longest - 1;
      continue;
    }
    out += fmt::format("{:x}", address[i]);
    if (i != 7) out.push_back(':');
  }
}

}  // namespace

Result<Host> parse_host(std::string_view raw, bool opaque) {
  const std::string input = utf8::decode_lossy(raw);
  if (input.starts_with('[')) {
    if (!input.ends_with(']')) return fail("IPv6 address is not closed");
    return parse_ipv6(std::string_view(input).substr(1, input.size() - 2));
  }
  if (opaque) return parse_opaque_host(input);
  if (input.empty()) return fail("missing host");
  std::string domain = detail::decode(input);
  if (!utf8::is_valid(domain)) return fail("domain to ASCII: invalid UTF-8");
  auto ascii = domain_to_ascii(domain);
  if (!ascii) return std::unexpected(ascii.error());
  if (ends_in_number(*ascii)) return parse_ipv4(*ascii);
  return Host{.kind = HostKind::Domain, .name = std::move(*ascii)};
}

std::string Host::serialize() const {
  switch (kind) {
    case HostKind::Ipv4:
      return fmt::format("{}.{}.{}.{}", ipv4 >> 24, (ipv4 >> 16) & 0xFF, (ipv4 >> 8) & 0xFF, ipv4 & 0xFF);
    case HostKind::Ipv6: {
      std::string out = "[";
      append_ipv6(out, ipv6);
      out.push_back(']');
      return out;
    }
    case HostKind::Domain:
    case HostKind::Opaque:
    case HostKind::Empty:
      return name;
  }
  return name;
}

}  // namespace quorbin::url
