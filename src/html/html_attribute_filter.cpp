#include "html/html_attribute_filter.hpp"

#include <array>
#include <string_view>

#include "util/ascii.hpp"

namespace quorbin::html {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

struct Kept {
  std::string_view element;
  std::string_view attribute;
  bool with_value;
};

constexpr std::array<Kept, 9> kKept{{
    {"input", "type", true},
    {"annotation-xml", "encoding", true},
    {"font", "color", false},
    {"font", "face", false},
    {"font", "size", false},
    {"isindex", "prompt", true},
    {"meta", "property", true},
    {"meta", "name", true},
    {"meta", "content", true},
}};

bool equal_ignoring_case(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (util::ascii_lower(text[i]) != lower[i]) return false;
  }
  return true;
}

const Kept* kept(std::string_view element, std::string_view attribute) {
  for (const Kept& k : kKept) {
    if (equal_ignoring_case(element, k.element) && equal_ignoring_case(attribute, k.attribute)) return &k;
  }
  return nullptr;
}

// `text` with each "<" written as a reference.
void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else {
      out += c;
    }
  }
}

class Filter {
 public:
  explicit Filter(std::string_view html) : html_(html) { out_.reserve(html.size()); }

  std::string run() && {
    while (pos_ < html_.size()) {
      std::size_t open = html_.find('<', pos_);
      if (open == std::string_view::npos) open = html_.size();
      out_.append(html_.substr(pos_, open - pos_));
      pos_ = open;
      if (pos_ < html_.size()) markup();
    }
    return std::move(out_);
  }

 private:
  bool at(std::size_t pos, char c) const { return pos < html_.size() && html_[pos] == c; }
  bool letter_at(std::size_t pos) const { return pos < html_.size() && util::is_ascii_letter(html_[pos]); }

  // At a "<".
  void markup() {
    std::size_t start = pos_;
    bool end_tag = at(start + 1, '/');
    std::size_t name = start + (end_tag ? 2 : 1);
    if (!letter_at(name)) {
      doctype_or_other(start);
      return;
    }
    tag(start, name, end_tag);
  }

  // A doctype ends at its first ">", whatever its quotes hold; it is kept as it is, up to any
  // "<" in it, which no real doctype has and which starts markup of its own.
  void doctype_or_other(std::size_t start) {
    constexpr std::string_view kDoctype = "<!doctype";
    if (equal_ignoring_case(html_.substr(start, kDoctype.size()), kDoctype)) {
      std::size_t end = html_.find_first_of("<>", start + 1);
      if (end == std::string_view::npos) end = html_.size();
      if (at(end, '>')) ++end;
      out_.append(html_.substr(start, end - start));
      pos_ = end;
      return;
    }
    out_ += '<';
    pos_ = start + 1;
  }

  void tag(std::size_t start, std::size_t name_begin, bool end_tag) {
    std::size_t p = name_begin;
    while (p < html_.size() && !is_space(html_[p]) && html_[p] != '/' && html_[p] != '>') ++p;
    std::string_view name = html_.substr(name_begin, p - name_begin);
    std::string attributes;
    bool self_closing = false;
    bool seen[kKept.size()] = {};
    // The tokenizer's states between a tag's name and its end.
    for (;;) {
      while (p < html_.size() && is_space(html_[p])) ++p;
      if (p >= html_.size()) return unterminated();
      char c = html_[p];
      if (c == '>') {
        ++p;
        break;
      }
      if (c == '/') {
        ++p;
        if (at(p, '>')) {
          self_closing = true;
          ++p;
          break;
        }
        continue;
      }
      if (c == '<') return abandon(start, p);
      // An attribute: its name runs to white space, "/", ">" or "=", a leading "=" included.
      std::size_t attr_begin = p;
      ++p;
      while (p < html_.size() && !is_space(html_[p]) && html_[p] != '/' && html_[p] != '>' && html_[p] != '=') {
        if (html_[p] == '<') return abandon(start, p);
        ++p;
      }
      std::string_view attr_name = html_.substr(attr_begin, p - attr_begin);
      std::size_t name_end = p;
      while (p < html_.size() && is_space(html_[p])) ++p;
      std::size_t value_end = name_end;
      if (at(p, '=')) {
        ++p;
        while (p < html_.size() && is_space(html_[p])) ++p;
        if (at(p, '"') || at(p, '\'')) {
          char quote = html_[p];
          std::size_t close = html_.find(quote, p + 1);
          std::string_view value = html_.substr(p + 1, close == std::string_view::npos ? close : close - p - 1);
          if (std::size_t inner = value.find("</"); inner != std::string_view::npos) return abandon(start, p + 1 + inner);
          if (close == std::string_view::npos) return unterminated();
          p = close + 1;
        } else {
          while (p < html_.size() && !is_space(html_[p]) && html_[p] != '>') ++p;
        }
        value_end = p;
      }
      const Kept* k = end_tag ? nullptr : kept(name, attr_name);
      if (!k || seen[k - kKept.data()]) continue;
      seen[k - kKept.data()] = true;
      attributes += ' ';
      if (k->with_value) {
        append_escaped(attributes, html_.substr(attr_begin, value_end - attr_begin));
      } else {
        attributes.append(attr_name);
      }
    }
    out_ += end_tag ? "</" : "<";
    out_.append(name);
    out_ += attributes;
    if (self_closing && !end_tag) out_ += '/';
    out_ += '>';
    pos_ = p;
  }

  // The text ended inside a tag, which the tokenizer drops; so is it here.
  void unterminated() { pos_ = html_.size(); }

  // What looked like a tag is text with markup of its own inside it: its "<" becomes text, as
  // does every "<" up to where the markup inside begins, and the scan goes on from there.
  void abandon(std::size_t start, std::size_t inner) {
    out_ += "&lt;";
    append_escaped(out_, html_.substr(start + 1, inner - start - 1));
    pos_ = inner;
  }

  std::string_view html_;
  std::string out_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string html_without_unread_attributes(std::string_view html) { return Filter(html).run(); }

}  // namespace quorbin::html
