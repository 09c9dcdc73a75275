#include <gtest/gtest.h>

#include <string>

#include "card/card_fields.hpp"

namespace quorbin::card {
namespace {

struct FieldCase {
  std::string text;
  std::optional<CardFieldGuess> expected;
};

CardFieldGuess number(std::string digits, std::string brand) { return {CardFieldKind::Number, std::move(digits), std::move(brand)}; }
CardFieldGuess of(CardFieldKind kind, std::string normalized) { return {kind, std::move(normalized), std::nullopt}; }

TEST(DetectCardFields, GuessesEachTextByTheFirstKindThatFits) {
  const std::string cyrillic41 = "иван " + [] {
    std::string s;
    for (int i = 0; i < 40; ++i) s += "а";
    return s;
  }();
  const std::vector<FieldCase> cases = {
      {"4111 1111 1111 1111", number("4111111111111111", "Visa")},
      {"4111-1111-1111-1111", number("4111111111111111", "Visa")},
      {"4111111111111111", number("4111111111111111", "Visa")},
      {"4111\u00a01111\u00a01111\u00a01111", number("4111111111111111", "Visa")},
      {"  4111 1111 1111 1111\n", number("4111111111111111", "Visa")},
      {"4222222222222", number("4222222222222", "Visa")},              // 13 digits
      {"6011000000000000001", number("6011000000000000001", "Discover")},  // 19 digits
      {"4111 1111 1111 1112", std::nullopt},                           // fails Luhn
      {"4111 1111 1111 1111 visa", std::nullopt},
      {"12/25", of(CardFieldKind::Expiration, "12/25")},
      {"12.25", of(CardFieldKind::Expiration, "12/25")},
      {"12 25", of(CardFieldKind::Expiration, "12/25")},
      {"1225", of(CardFieldKind::Expiration, "12/25")},
      {"12/2025", of(CardFieldKind::Expiration, "12/25")},
      {"123456", of(CardFieldKind::Expiration, "12/56")},
      {"1234", of(CardFieldKind::Expiration, "12/34")},
      {"2025/12", std::nullopt},
      {"0012", of(CardFieldKind::Cvv, "0012")},
      {"1312", of(CardFieldKind::Cvv, "1312")},
      {"123", of(CardFieldKind::Cvv, "123")},
      {"5/27", std::nullopt},
      {"ivan petrov", of(CardFieldKind::Holder, "IVAN PETROV")},
      {"o'neil mary-jane", of(CardFieldKind::Holder, "O'NEIL MARY-JANE")},
      {"иван петров", of(CardFieldKind::Holder, "иван петров")},
      {"j. doe", of(CardFieldKind::Holder, "J. DOE")},
      {"ivan\u00a0petrov", std::nullopt},  // only U+0020 counts as the space of a name
      {cyrillic41, std::nullopt},           // 83 bytes
      {"ivan", std::nullopt},
      {"", std::nullopt},
      {" \t\u3000", std::nullopt},
  };
  std::vector<std::string> texts;
  for (const auto& c : cases) texts.push_back(c.text);
  const auto guesses = detect_card_fields(texts);
  ASSERT_EQ(guesses.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(guesses[i], cases[i].expected) << "text: " << cases[i].text;
}

TEST(DetectCardFields, AnswersOneJsonEntryPerItem) {
  const std::vector<std::string> items{"4111 1111 1111 1111", "nothing", "12/25"};
  EXPECT_EQ(to_json(detect_card_fields(items)),
            R"([{"field":"number","normalized":"4111111111111111","brand":"Visa"},null,)"
            R"({"field":"expiration","normalized":"12/25","brand":null}])");
}

TEST(DetectCardBrand, NamesTheBrandByItsBoundaries) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"5614000000000000", "UzCard"}, {"8600000000000000", "UzCard"}, {"9860000000000000", "Humo"},
      {"2200000000000000", "Mir"},    {"2204990000000000", "Mir"},    {"2205000000000000", "Card"},
      {"2221000000000000", "Mastercard"}, {"2720990000000000", "Mastercard"}, {"2721000000000000", "Card"},
      {"5100000000000000", "Mastercard"}, {"5500000000000000", "Mastercard"}, {"5600000000000000", "Card"},
      {"4000000000000000", "Visa"},   {"340000000000000", "American Express"}, {"370000000000000", "American Express"},
      {"6011000000000000", "Discover"}, {"6500000000000000", "Discover"}, {"6440000000000000", "Card"},
      {"3500000000000000", "JCB"},    {"", "Card"},                   {"4", "Visa"},
  };
  for (const auto& [digits, brand] : cases) EXPECT_EQ(detect_card_brand(digits), brand) << digits;
}

}  // namespace
}  // namespace quorbin::card
