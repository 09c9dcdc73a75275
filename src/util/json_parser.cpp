#include "util/json_parser.hpp"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "util/ascii.hpp"
#include "util/crash.hpp"
#include "util/json_number.hpp"
#include "util/json_writer.hpp"
#include "util/utf8.hpp"

namespace quorbin::json {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of the UTF-8 sequence that a lead byte announces; 0 for a byte that leads none.
std::size_t sequence_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The end of the run of ASCII bytes from `pos` that a string holds as they are.
std::size_t plain_ascii_end(std::string_view text, std::size_t pos) {
  const char* p = text.data() + pos;
  const char* end = text.data() + text.size();
  while (p != end) {
    auto c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
    ++p;
  }
  return static_cast<std::size_t>(p - text.data());
}

constexpr char32_t kHighSurrogateFirst = 0xD800;
constexpr char32_t kLowSurrogateFirst = 0xDC00;
constexpr char32_t kLowSurrogateLast = 0xDFFF;

std::string invalid_value(std::string_view number, std::string_view expected) {
  return fmt::format("invalid value: integer `{}`, expected {}", number, expected);
}

}  // namespace

Parser::Parser(std::string_view text, std::size_t depth) : text_(text), depth_(depth) {}

Position Parser::position() const {
  std::string_view read = text_.substr(0, pos_);
  std::size_t line_start = read.rfind('\n');
  line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
  return Position{1 + static_cast<std::size_t>(std::ranges::count(read, '\n')), pos_ - line_start};
}

Error Parser::located(const Error& error) const {
  Position at = position();
  return Error::format("{} at line {} column {}", error.message, at.line, at.column);
}

std::unexpected<Error> Parser::fail(std::string message) const { return std::unexpected(Error{std::move(message)}); }

// The offending byte counts as read.
std::unexpected<Error> Parser::fail_at_next(std::string message) {
  if (!at_end()) ++pos_;
  return fail(std::move(message));
}

void Parser::skip_white_space() {
  while (!at_end()) {
    char c = peek_byte();
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
    ++pos_;
  }
}

Result<Parser::Type> Parser::peek_type() {
  skip_white_space();
  if (at_end()) return fail("EOF while parsing a value");
  switch (peek_byte()) {
    case 'n':
      return Type::Null;
    case 't':
    case 'f':
      return Type::Boolean;
    case '"':
      return Type::String;
    case '[':
      return Type::Array;
    case '{':
      return Type::Object;
    default:
      if (peek_byte() == '-' || util::is_ascii_digit(peek_byte())) return Type::Number;
      return fail_at_next("expected value");
  }
}

Result<void> Parser::literal(std::string_view word) {
  for (char expected : word) {
    if (at_end()) return fail("EOF while parsing a value");
    if (peek_byte() != expected) return fail_at_next("invalid literal");
    ++pos_;
  }
  return {};
}

Result<bool> Parser::scan_bool() {
  bool value = peek_byte() == 't';
  if (auto r = literal(value ? "true" : "false"); !r) return std::unexpected(r.error());
  return value;
}

Result<Parser::Number> Parser::scan_number() {
  std::size_t start = pos_;
  // One or more digits; `leading` also refuses digits after a leading zero.
  auto digits = [this](bool leading) -> Result<void> {
    if (at_end()) return fail("EOF while parsing a value");
    if (!util::is_ascii_digit(peek_byte())) return fail_at_next("invalid number");
    bool zero = peek_byte() == '0';
    ++pos_;
    if (leading && zero) {
      if (!at_end() && util::is_ascii_digit(peek_byte())) return fail_at_next("invalid number");
      return {};
    }
    while (!at_end() && util::is_ascii_digit(peek_byte())) ++pos_;
    return {};
  };
  if (peek_byte() == '-') ++pos_;
  if (auto r = digits(true); !r) return std::unexpected(r.error());
  bool integer = true;
  if (!at_end() && peek_byte() == '.') {
    ++pos_;
    integer = false;
    if (auto r = digits(false); !r) return std::unexpected(r.error());
  }
  if (!at_end() && (peek_byte() == 'e' || peek_byte() == 'E')) {
    ++pos_;
    integer = false;
    if (!at_end() && (peek_byte() == '+' || peek_byte() == '-')) ++pos_;
    if (auto r = digits(false); !r) return std::unexpected(r.error());
  }
  return Number{text_.substr(start, pos_ - start), integer};
}

Result<std::uint32_t> Parser::scan_hex4() {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at_end()) return fail("EOF while parsing a string");
    int digit = hex_value(peek_byte());
    if (digit < 0) return fail_at_next("invalid escape");
    ++pos_;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// After the backslash.
Result<void> Parser::scan_escape(std::string* out) {
  if (at_end()) return fail("EOF while parsing a string");
  char c = peek_byte();
  ++pos_;
  char plain;
  switch (c) {
    case '"':
    case '\\':
    case '/':
      plain = c;
      break;
    case 'b':
      plain = '\b';
      break;
    case 'f':
      plain = '\f';
      break;
    case 'n':
      plain = '\n';
      break;
    case 'r':
      plain = '\r';
      break;
    case 't':
      plain = '\t';
      break;
    case 'u': {
      auto unit = scan_hex4();
      if (!unit) return std::unexpected(unit.error());
      char32_t cp = *unit;
      if (cp >= kLowSurrogateFirst && cp <= kLowSurrogateLast) return fail("invalid unicode code point");
      if (cp >= kHighSurrogateFirst && cp < kLowSurrogateFirst) {
        // Only a pair of escapes can spell a character beyond the Basic Multilingual Plane.
        if (text_.substr(pos_, 2) != "\\u") return fail("invalid unicode code point");
        pos_ += 2;
        auto low = scan_hex4();
        if (!low) return std::unexpected(low.error());
        if (*low < kLowSurrogateFirst || *low > kLowSurrogateLast) return fail("invalid unicode code point");
        cp = 0x10000 + ((cp - kHighSurrogateFirst) << 10) + (*low - kLowSurrogateFirst);
      }
      if (out) utf8::append(*out, cp);
      return {};
    }
    default:
      return fail("invalid escape");
  }
  if (out) out->push_back(plain);
  return {};
}

// At the opening quotation mark; `out` (when given) receives the decoded text.
Result<void> Parser::scan_string(std::string* out) {
  ++pos_;
  for (;;) {
    std::size_t run = pos_;
    while (!at_end()) {
      auto c = static_cast<unsigned char>(peek_byte());
      if (c == '"' || c == '\\' || c < 0x20) break;
      if (c < 0x80) {
        pos_ = plain_ascii_end(text_, pos_ + 1);
        continue;
      }
      std::size_t length = sequence_length(c);
      if (length == 0 || pos_ + length > text_.size() || !utf8::is_valid(text_.substr(pos_, length))) {
        return fail_at_next("invalid unicode code point");
      }
      pos_ += length;
    }
    if (out) out->append(text_.substr(run, pos_ - run));
    if (at_end()) return fail("EOF while parsing a string");
    char c = peek_byte();
    if (c == '"') {
      ++pos_;
      return {};
    }
    if (c != '\\') return fail_at_next("control character (\\u0000-\\u001F) found while parsing a string");
    ++pos_;
    if (auto r = scan_escape(out); !r) return r;
  }
}

Result<void> Parser::scan_scalar(Type type) {
  switch (type) {
    case Type::Null:
      return literal("null");
    case Type::Boolean:
      if (auto r = scan_bool(); !r) return std::unexpected(r.error());
      return {};
    case Type::Number:
      if (auto r = scan_number(); !r) return std::unexpected(r.error());
      return {};
    case Type::String:
      return scan_string(nullptr);
    case Type::Array:
    case Type::Object:
      break;
  }
  crash("scan_scalar called on a container");
}

// At the opening bracket.
Result<void> Parser::open() {
  ++pos_;
  if (++depth_ > kMaxDepth) return fail("recursion limit exceeded");
  first_ = true;
  return {};
}

Result<bool> Parser::more(char closer) {
  bool list = closer == ']';
  skip_white_space();
  if (at_end()) return fail(list ? "EOF while parsing a list" : "EOF while parsing an object");
  bool first = std::exchange(first_, false);
  if (peek_byte() == closer) {
    ++pos_;
    --depth_;
    return false;
  }
  if (first) return true;
  if (peek_byte() != ',') return fail_at_next(list ? "expected `,` or `]`" : "expected `,` or `}`");
  ++pos_;
  skip_white_space();
  if (!at_end() && peek_byte() == closer) return fail_at_next("trailing comma");
  return true;
}

Result<void> Parser::read_key(std::string* out) {
  skip_white_space();
  if (at_end()) return fail("EOF while parsing an object");
  if (peek_byte() != '"') return fail_at_next("key must be a string");
  return scan_string(out);
}

Result<void> Parser::colon() {
  skip_white_space();
  if (at_end()) return fail("EOF while parsing an object");
  if (peek_byte() != ':') return fail_at_next("expected `:`");
  ++pos_;
  return {};
}

// At the start of a value of the wrong type: reads it to say what it is.
std::unexpected<Error> Parser::invalid_type(std::string_view expected) {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  std::string found;
  switch (*type) {
    case Type::Null:
      if (auto r = literal("null"); !r) return std::unexpected(r.error());
      found = "null";
      break;
    case Type::Boolean: {
      auto value = scan_bool();
      if (!value) return std::unexpected(value.error());
      found = fmt::format("boolean `{}`", *value);
      break;
    }
    case Type::Number: {
      auto number = scan_number();
      if (!number) return std::unexpected(number.error());
      found = fmt::format("{} `{}`", number->integer ? "integer" : "floating point", number->text);
      break;
    }
    case Type::String: {
      std::string text;
      if (auto r = scan_string(&text); !r) return std::unexpected(r.error());
      found = "string " + quote(text);
      break;
    }
    case Type::Array:
      ++pos_;
      found = "sequence";
      break;
    case Type::Object:
      ++pos_;
      found = "map";
      break;
  }
  return fail(fmt::format("invalid type: {}, expected {}", found, expected));
}

Result<bool> Parser::read_null() {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  if (*type != Type::Null) return false;
  if (auto r = literal("null"); !r) return std::unexpected(r.error());
  return true;
}

Result<bool> Parser::read_bool(std::string_view expected) {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  if (*type != Type::Boolean) return invalid_type(expected);
  return scan_bool();
}

Result<std::string> Parser::read_string(std::string_view expected) {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  if (*type != Type::String) return invalid_type(expected);
  std::string text;
  if (auto r = scan_string(&text); !r) return std::unexpected(r.error());
  return text;
}

Result<Parser::Number> Parser::read_integer_text(std::string_view expected) {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  if (*type != Type::Number) return invalid_type(expected);
  auto number = scan_number();
  if (!number) return std::unexpected(number.error());
  if (!number->integer) return fail(fmt::format("invalid type: floating point `{}`, expected {}", number->text, expected));
  return number;
}

Result<std::uint64_t> Parser::read_unsigned(int bits) {
  std::string expected = fmt::format("u{}", bits);
  auto number = read_integer_text(expected);
  if (!number) return std::unexpected(number.error());
  IntegerText value = parse_integer(number->text);
  std::uint64_t max = bits >= 64 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << bits) - 1;
  bool fits = value.magnitude && *value.magnitude <= max && !(value.negative && *value.magnitude != 0);
  if (!fits) return fail(invalid_value(number->text, expected));
  return *value.magnitude;
}

Result<std::int64_t> Parser::read_signed(int bits) {
  std::string expected = fmt::format("i{}", bits);
  auto number = read_integer_text(expected);
  if (!number) return std::unexpected(number.error());
  IntegerText value = parse_integer(number->text);
  std::uint64_t max_magnitude = (std::uint64_t{1} << (bits - 1)) - (value.negative ? 0 : 1);
  if (!value.magnitude || *value.magnitude > max_magnitude) return fail(invalid_value(number->text, expected));
  // Two's complement wrap-around is well defined, and gives the minimum for magnitude 2^(bits-1).
  return value.negative ? static_cast<std::int64_t>(0 - *value.magnitude) : static_cast<std::int64_t>(*value.magnitude);
}

Result<void> Parser::begin_array(std::string_view expected) {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  if (*type != Type::Array) return invalid_type(expected);
  return open();
}

Result<bool> Parser::next_element() { return more(']'); }

Result<void> Parser::begin_object(std::string_view expected) {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  if (*type != Type::Object) return invalid_type(expected);
  return open();
}

Result<std::optional<std::string>> Parser::next_key() {
  auto another = more('}');
  if (!another) return std::unexpected(another.error());
  if (!*another) return std::nullopt;
  std::string key;
  if (auto r = read_key(&key); !r) return std::unexpected(r.error());
  if (auto r = colon(); !r) return std::unexpected(r.error());
  return key;
}

// Iterative, so that no nesting can exhaust the stack; skipped values have no depth limit.
Result<void> Parser::skip_value() {
  std::vector<char> closers;
  for (;;) {
    auto type = peek_type();
    if (!type) return std::unexpected(type.error());
    if (*type == Type::Array || *type == Type::Object) {
      closers.push_back(*type == Type::Array ? ']' : '}');
      ++pos_;
      ++depth_;  // more() takes it back at the closing bracket
      first_ = true;
    } else if (auto r = scan_scalar(*type); !r) {
      return r;
    }
    for (;;) {
      if (closers.empty()) return {};
      auto another = more(closers.back());
      if (!another) return std::unexpected(another.error());
      if (*another) break;
      closers.pop_back();
    }
    if (closers.back() == '}') {
      if (auto r = read_key(nullptr); !r) return r;
      if (auto r = colon(); !r) return r;
    }
  }
}

Result<std::string_view> Parser::skip_value_text() {
  skip_white_space();
  const std::size_t start = pos_;
  if (auto r = skip_value(); !r) return std::unexpected(r.error());
  return text_.substr(start, pos_ - start);
}

Result<void> Parser::finish() {
  skip_white_space();
  if (!at_end()) return fail_at_next("trailing characters");
  return {};
}

}  // namespace quorbin::json
