#include "card/card_fields.hpp"

#include <unicode/uchar.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "util/json_writer.hpp"
#include "util/utf8.hpp"

namespace quorbin::card {
namespace {

constexpr std::size_t kHolderMaxBytes = 80;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Every character of valid UTF-8 `text` satisfies `allowed`.
template <class Allowed>
bool all_characters(std::string_view text, Allowed allowed) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (!allowed(utf8::next(text, pos))) return false;
  }
  return true;
}

// The decimal value of the first `n` characters; 0 when shorter or not all digits.
int prefix_value(std::string_view text, std::size_t n) {
  if (text.size() < n) return 0;
  int value = 0;
  for (char c : text.substr(0, n)) {
    if (!is_digit(c)) return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool passes_luhn(std::string_view digits) {
  int sum = 0;
  bool doubled = false;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    int d = *it - '0';
    if (doubled) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
    doubled = !doubled;
  }
  return sum % 10 == 0;
}

std::optional<CardFieldGuess> as_number(std::string_view text, const std::string& digits) {
  if (digits.size() < 13 || digits.size() > 19) return std::nullopt;
  if (!all_characters(text, [](char32_t c) { return c == U'-' || (c < 0x80 && is_digit(char(c))) || utf8::is_white_space(c); }))
    return std::nullopt;
  if (!passes_luhn(digits)) return std::nullopt;
  return CardFieldGuess{CardFieldKind::Number, digits, detect_card_brand(digits)};
}

std::optional<CardFieldGuess> as_expiration(std::string_view text, const std::string& digits) {
  if (digits.size() != 4 && digits.size() != 6) return std::nullopt;
  if (!all_characters(text, [](char32_t c) {
        return (c < 0x80 && is_digit(char(c))) || c == U'-' || c == U'.' || c == U'/' || utf8::is_white_space(c);
      }))
    return std::nullopt;
  const int month = prefix_value(digits, 2);
  if (month < 1 || month > 12) return std::nullopt;
  const std::string_view year = std::string_view(digits).substr(digits.size() - 2);
  return CardFieldGuess{CardFieldKind::Expiration, fmt::format("{}/{}", digits.substr(0, 2), year), std::nullopt};
}

std::optional<CardFieldGuess> as_cvv(std::string_view text) {
  if (text.size() != 3 && text.size() != 4) return std::nullopt;
  for (char c : text) {
    if (!is_digit(c)) return std::nullopt;
  }
  return CardFieldGuess{CardFieldKind::Cvv, std::string(text), std::nullopt};
}

std::optional<CardFieldGuess> as_holder(std::string_view text) {
  if (text.empty() || text.size() > kHolderMaxBytes || text.find(' ') == std::string_view::npos) return std::nullopt;
  if (!all_characters(text, [](char32_t c) {
        return c == U' ' || c == U'\'' || c == U'.' || c == U'-' || u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC);
      }))
    return std::nullopt;
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return CardFieldGuess{CardFieldKind::Holder, std::move(upper), std::nullopt};
}

std::string_view kind_text(CardFieldKind kind) {
  switch (kind) {
    case CardFieldKind::Number: return "number";
    case CardFieldKind::Expiration: return "expiration";
    case CardFieldKind::Cvv: return "cvv";
    case CardFieldKind::Holder: return "holder";
  }
  return "number";
}

}  // namespace

std::string detect_card_brand(std::string_view digits) {
  const int p2 = prefix_value(digits, 2);
  const int p4 = prefix_value(digits, 4);
  const int p6 = prefix_value(digits, 6);
  if (p4 == 5614 || p4 == 8600) return "UzCard";
  if (p4 == 9860) return "Humo";
  if (p6 >= 220000 && p6 <= 220499) return "Mir";
  if (digits.starts_with('4')) return "Visa";
  if ((p2 >= 51 && p2 <= 55) || (p4 >= 2221 && p4 <= 2720)) return "Mastercard";
  if (p2 == 34 || p2 == 37) return "American Express";
  if (p2 == 65 || digits.starts_with("6011")) return "Discover";
  if (p2 == 35) return "JCB";
  return "Card";
}

std::string ascii_digits(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (is_digit(c)) digits += c;
  }
  return digits;
}

std::optional<CardFieldGuess> detect_card_field(std::string_view text) {
  const std::string_view trimmed = utf8::trim(text);
  if (trimmed.empty()) return std::nullopt;
  const std::string digits = ascii_digits(trimmed);
  if (auto guess = as_number(trimmed, digits)) return guess;
  if (auto guess = as_expiration(trimmed, digits)) return guess;
  if (auto guess = as_cvv(trimmed)) return guess;
  return as_holder(trimmed);
}

std::vector<std::optional<CardFieldGuess>> detect_card_fields(std::span<const std::string> items) {
  std::vector<std::optional<CardFieldGuess>> guesses;
  guesses.reserve(items.size());
  for (const std::string& item : items) guesses.push_back(detect_card_field(item));
  return guesses;
}

std::string to_json(std::span<const std::optional<CardFieldGuess>> guesses) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const auto& guess : guesses) {
    if (!guess) {
      out.push_back(nullptr);
      continue;
    }
    nlohmann::ordered_json entry;
    entry["field"] = kind_text(guess->field);
    entry["normalized"] = guess->normalized;
    entry["brand"] = guess->brand ? nlohmann::ordered_json(*guess->brand) : nlohmann::ordered_json(nullptr);
    out.push_back(std::move(entry));
  }
  return json::write_compact(out);
}

}  // namespace quorbin::card
