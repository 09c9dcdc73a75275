#include "clipboard/html_scanned_text.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "clipboard/html_references.hpp"
#include "util/ascii.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

enum class LineEnd { None, IfText, Always };

constexpr std::size_t kTagNameRoom = 8;

// The element name of a tag's inside ("/LI", "br/", "p class=x"), in lower case.
std::string tag_name(std::string_view inside) {
  if (inside.starts_with('/')) inside.remove_prefix(1);
  std::string name;
  for (char c : inside) {
    if (!util::is_ascii_letter(c) && !util::is_ascii_digit(c)) break;
    name.push_back(util::ascii_lower(c));
  }
  return name;
}

LineEnd line_end_of(std::string_view inside) {
  static constexpr std::array<std::string_view, 10> kBlocks{"p", "div", "li", "tr", "h1", "h2", "h3", "h4", "h5", "h6"};
  const std::string name = tag_name(inside);
  if (name == "br") return LineEnd::Always;
  return std::ranges::find(kBlocks, name) != kBlocks.end() ? LineEnd::IfText : LineEnd::None;
}

class Lines {
 public:
  void add(char c) { raw_.push_back(c); }

  void end(LineEnd kind) {
    if (kind == LineEnd::None) return;
    std::string line = utf8::collapse_white_space(raw_);
    raw_.clear();
    if (kind == LineEnd::IfText && line.empty()) return;
    lines_.push_back(decode_character_references(line));
  }

  std::string joined() && {
    end(LineEnd::IfText);
    auto first = std::ranges::find_if(lines_, [](const std::string& l) { return !l.empty(); });
    auto last = std::find_if(lines_.rbegin(), lines_.rend(), [](const std::string& l) { return !l.empty(); }).base();
    std::string out;
    for (auto line = first; line < last; ++line) {
      if (line != first) out += "\r\n";
      out += *line;
    }
    return out;
  }

 private:
  std::string raw_;
  std::vector<std::string> lines_;
};

}  // namespace

std::string scanned_plain_text(std::string_view html) {
  // "<" and ">" are ASCII, so a byte walk never splits a multi-byte character.
  Lines lines;
  std::string inside;
  bool in_tag = false;
  for (char c : html) {
    if (c == '<') {
      in_tag = true;
      inside.clear();
    } else if (c == '>') {
      if (in_tag) lines.end(line_end_of(inside));
      in_tag = false;
    } else if (in_tag) {
      // Enough for any name that ends a line; a long tag is not copied whole.
      if (inside.size() < kTagNameRoom) inside.push_back(c);
    } else {
      lines.add(c);
    }
  }
  return std::move(lines).joined();
}

}  // namespace quorbin::clipboard
