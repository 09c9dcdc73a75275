#pragma once
// Guessing what a copied text is when the user saves a few items as a card: a card number, an
// expiry, a CVV or a holder name, and naming a card's brand from its digits. Pure functions.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbin::card {

enum class CardFieldKind { Number, Expiration, Cvv, Holder };

struct CardFieldGuess {
  CardFieldKind field = CardFieldKind::Number;
  // The digits of a number, "MM/YY" of an expiry, the CVV as it stands, the holder in upper case.
  std::string normalized;
  // Only for numbers.
  std::optional<std::string> brand;
  friend bool operator==(const CardFieldGuess&, const CardFieldGuess&) = default;
};

// "UzCard", "Humo", "Mir", "Visa", "Mastercard", "American Express", "Discover", "JCB" or "Card".
std::string detect_card_brand(std::string_view digits);

// The ASCII digits of `text` in order.
std::string ascii_digits(std::string_view text);

// One guess or none per text (valid UTF-8), in order.
std::optional<CardFieldGuess> detect_card_field(std::string_view text);
std::vector<std::optional<CardFieldGuess>> detect_card_fields(std::span<const std::string> items);

// The command's answer: a JSON array of null or {"field","normalized","brand"}.
std::string to_json(std::span<const std::optional<CardFieldGuess>> guesses);

}  // namespace quorbin::card
