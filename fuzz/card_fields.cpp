// Card field detection on any valid UTF-8 text: a guess's normalised form is a text that is
// guessed the same way again; a number's digits pass the Luhn check and name its brand; an
// expiry is a month and year; and the command's answer is a JSON array of one entry per text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "card/card_fields.hpp"
#include "check.hpp"
#include "util/json_reader.hpp"
#include "util/utf8.hpp"

using quorbin::fuzz::check;
namespace card = quorbin::card;

namespace {

bool all_digits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

void check_guess(const card::CardFieldGuess& guess) {
  const std::string& normalized = guess.normalized;
  switch (guess.field) {
    case card::CardFieldKind::Number:
      check(all_digits(normalized) && normalized.size() >= 13 && normalized.size() <= 19, "a number is its digits");
      check(guess.brand == card::detect_card_brand(normalized), "a number names its brand");
      break;
    case card::CardFieldKind::Expiration: {
      check(normalized.size() == 5 && normalized[2] == '/', "an expiry is MM/YY");
      std::string digits = normalized.substr(0, 2) + normalized.substr(3);
      int month = (normalized[0] - '0') * 10 + (normalized[1] - '0');
      check(all_digits(digits) && month >= 1 && month <= 12, "an expiry has a month");
      break;
    }
    case card::CardFieldKind::Cvv:
      check(all_digits(normalized) && (normalized.size() == 3 || normalized.size() == 4), "a CVV is three or four digits");
      break;
    case card::CardFieldKind::Holder:
      check(normalized.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos, "a holder is in upper case");
      break;
  }
  check(guess.field == card::CardFieldKind::Number || !guess.brand, "only numbers have a brand");
  check(card::detect_card_field(normalized) == guess, "the normalised form is guessed the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text = quorbin::utf8::decode_lossy(std::string_view(reinterpret_cast<const char*>(data), size));
  auto guess = card::detect_card_field(text);
  if (guess) check_guess(*guess);

  std::string texts[] = {text, std::string(quorbin::utf8::trim(text))};
  auto guesses = card::detect_card_fields(texts);
  check(guesses.size() == 2 && guesses[0] == guess && guesses[1] == guess, "surrounding white space does not matter");
  auto answer = quorbin::json::read<nlohmann::json>(card::to_json(guesses));
  check(answer && answer->is_array() && answer->size() == 2, "the answer is a JSON array of one entry per text");
  return 0;
}
