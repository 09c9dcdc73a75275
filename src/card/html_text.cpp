#include "card/html_text.hpp"

#include "clipboard/preview.hpp"

namespace quorbin::card {
namespace {

bool ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool has_tag_opening(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '<' && ascii_letter(text[i + 1])) return true;
  }
  return false;
}

}  // namespace

std::string html_to_text(std::string_view text) {
  const bool markup = (text.find("</") != std::string_view::npos && has_tag_opening(text)) ||
                      text.find("data-pm-slice") != std::string_view::npos;
  return markup ? clipboard::strip_html_tags(text) : std::string(text);
}

}  // namespace quorbin::card
