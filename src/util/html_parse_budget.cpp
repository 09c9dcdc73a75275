#include "util/html_parse_budget.hpp"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "util/ascii.hpp"

namespace quorbin::util {
namespace {

// What the estimate needs to know of an element: a rough model of the tree builder's stack of
// open elements and list of formatting elements.
enum Flag : std::uint16_t {
  kSpecial = 1 << 0,         // ends the walk of an end tag for an ordinary element
  kScopeBoundary = 1 << 1,   // ends an element's default scope
  kTableBoundary = 1 << 2,   // ends table scope
  kFormatting = 1 << 3,      // enters the list of formatting elements
  kMarker = 1 << 4,          // puts a marker on that list
  kVoid = 1 << 5,            // never opens
  kRawText = 1 << 6,         // holds text up to its own end tag, outside svg and math
  kClosesP = 1 << 7,         // closes an open p first
  kListPassable = 1 << 8,    // special, yet passed over when a list item closes the one before
  kNeverNested = 1 << 9,     // html, head, body: one each
  kPlainText = 1 << 10,      // the rest of the page is text
  kForeign = 1 << 11,        // svg and math, inside which "/>" closes an element at once
};

// A start tag of a group closes an open element of the same group first.
enum class Group : std::uint8_t { None, P, ListItem, DefinitionItem, Cell, Row, Section, Heading, Option, Phrase, Button };

struct Kind {
  std::string_view name;
  std::uint16_t flags;
  Group group = Group::None;
};

constexpr std::uint16_t S = kSpecial, B = kSpecial | kScopeBoundary, P = kSpecial | kClosesP;
constexpr Kind kKinds[] = {
    {"html", B | kTableBoundary | kNeverNested}, {"head", S | kNeverNested}, {"body", S | kNeverNested},
    {"table", B | kTableBoundary | kClosesP}, {"template", B | kTableBoundary | kMarker},
    {"td", B | kMarker, Group::Cell}, {"th", B | kMarker, Group::Cell}, {"caption", B | kMarker},
    {"applet", B | kMarker}, {"object", B | kMarker}, {"marquee", B | kMarker},
    {"tr", S, Group::Row}, {"tbody", S, Group::Section}, {"thead", S, Group::Section}, {"tfoot", S, Group::Section},
    {"p", P | kListPassable, Group::P}, {"li", P, Group::ListItem}, {"dd", P, Group::DefinitionItem},
    {"dt", P, Group::DefinitionItem}, {"div", P | kListPassable}, {"address", P | kListPassable},
    {"h1", P, Group::Heading}, {"h2", P, Group::Heading}, {"h3", P, Group::Heading}, {"h4", P, Group::Heading},
    {"h5", P, Group::Heading}, {"h6", P, Group::Heading}, {"article", P}, {"aside", P}, {"blockquote", P},
    {"center", P}, {"details", P}, {"dialog", P}, {"dir", P}, {"dl", P}, {"fieldset", P}, {"figcaption", P},
    {"figure", P}, {"footer", P}, {"header", P}, {"hgroup", P}, {"main", P}, {"menu", P}, {"nav", P}, {"ol", P},
    {"ul", P}, {"search", P}, {"section", P}, {"summary", P}, {"pre", P}, {"listing", P}, {"form", P},
    {"button", S, Group::Button}, {"select", S, Group::Phrase}, {"frameset", S}, {"colgroup", S},
    {"option", 0, Group::Option}, {"optgroup", 0, Group::Option},
    {"a", kFormatting, Group::Phrase}, {"nobr", kFormatting, Group::Phrase}, {"b", kFormatting},
    {"big", kFormatting}, {"code", kFormatting}, {"em", kFormatting}, {"font", kFormatting}, {"i", kFormatting},
    {"s", kFormatting}, {"small", kFormatting}, {"strike", kFormatting}, {"strong", kFormatting},
    {"tt", kFormatting}, {"u", kFormatting},
    {"area", kVoid}, {"base", kVoid}, {"basefont", kVoid}, {"bgsound", kVoid}, {"br", kVoid}, {"col", kVoid},
    {"embed", kVoid}, {"frame", kVoid}, {"hr", kVoid}, {"image", kVoid}, {"img", kVoid}, {"input", kVoid},
    {"keygen", kVoid}, {"link", kVoid}, {"meta", kVoid}, {"param", kVoid}, {"source", kVoid}, {"track", kVoid},
    {"wbr", kVoid},
    {"script", kRawText}, {"style", kRawText}, {"xmp", kRawText | kClosesP}, {"iframe", kRawText},
    {"noembed", kRawText}, {"noframes", kRawText}, {"textarea", kRawText}, {"title", kRawText},
    {"plaintext", kPlainText}, {"svg", kForeign}, {"math", kForeign},
};

// What one element of the foreign walk of an end tag costs, in scope-check units.
constexpr std::uint64_t kForeignStepCost = 64;

class Estimate {
 public:
  explicit Estimate(std::uint64_t budget) : budget_(budget) {
    for (const Kind& kind : kKinds) {
      std::uint32_t id = intern(std::string(kind.name), kind);
      if (kind.flags & kForeign) foreign_ids_.push_back(id);
    }
  }

  bool within_budget() const { return work_ <= budget_; }
  std::uint16_t flags(std::uint32_t id) const { return kinds_[id].flags; }

  std::uint32_t id_of(const std::string& lower_name) {
    auto found = ids_.find(lower_name);
    if (found != ids_.end()) return found->second;
    return intern(lower_name, Kind{});
  }

  bool in_foreign_content() const {
    for (std::uint32_t id : foreign_ids_) {
      if (open_[id] > 0) return true;
    }
    return false;
  }

  // Every tag costs the elements open around it and the formatting elements that the next text
  // may have to rebuild.
  void charge_tag(std::uint64_t attribute_pairs) { work_ += stack_.size() + formatting_ + 3 * attribute_pairs; }
  void charge_text() { work_ += formatting_; }

  // An end tag inside svg or math walks the foreign elements open above the nearest HTML one,
  // comparing its name with each, at many times the cost of a scope check per element: a page
  // of elements in svg that stray end tags walk again and again would take seconds.
  void charge_foreign_end_tag() {
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      if (kinds_[stack_[i]].flags & kForeign) {
        work_ += (stack_.size() - i) * kForeignStepCost;
        return;
      }
    }
  }

  void start(std::uint32_t id) {
    const Kind& kind = kinds_[id];
    if (kind.flags & (kVoid | kNeverNested)) return;
    if (kind.flags & kClosesP) close_group(Group::P);
    if (kind.group != Group::None) close_group(kind.group);
    stack_.push_back(id);
    ++open_[id];
    if (kind.flags & kFormatting) ++formatting_;
    if (kind.flags & kMarker) {
      saved_formatting_.push_back(formatting_);
      formatting_ = 0;
    }
  }

  void end(std::uint32_t id) {
    const Kind& kind = kinds_[id];
    if ((kind.flags & kFormatting) && formatting_ > 0) --formatting_;
    if (open_[id] == 0) return;
    bool table_part = kind.group == Group::Cell || kind.group == Group::Row || kind.group == Group::Section ||
                      (kind.flags & kTableBoundary);
    std::uint16_t stops = table_part ? kTableBoundary : (kind.flags & kSpecial) ? kScopeBoundary : kSpecial;
    close_matching([id](std::uint32_t open) { return open == id; }, stops, 0);
  }

 private:
  std::uint32_t intern(const std::string& name, Kind kind) {
    auto id = static_cast<std::uint32_t>(kinds_.size());
    ids_.emplace(name, id);
    kinds_.push_back(kind);
    open_.push_back(0);
    return id;
  }

  // Closes the nearest open element of `group`, when the tree builder would reach it.
  void close_group(Group group) {
    auto in_group = [this, group](std::uint32_t open) { return kinds_[open].group == group; };
    switch (group) {
      case Group::P: return close_matching(in_group, kScopeBoundary, 0, Group::Button);
      case Group::ListItem:
      case Group::DefinitionItem: return close_matching(in_group, kSpecial, kListPassable);
      case Group::Cell:
      case Group::Row:
      case Group::Section: return close_matching(in_group, kTableBoundary, 0);
      case Group::Button: return close_matching(in_group, kScopeBoundary, 0);
      case Group::Phrase: return close_matching(in_group, kSpecial, 0);
      case Group::Heading:
      case Group::Option:
        if (!stack_.empty() && in_group(stack_.back())) pop_from(stack_.size() - 1);
        return;
      case Group::None: return;
    }
  }

  // Walks the stack from the top: pops through the first element that `matches`, unless an
  // element with a `stops` flag (and without a `passes` flag, and not of `stop_group`) comes
  // first. The walk is charged, so that even the estimate's own work stays bounded.
  template <class Matches>
  void close_matching(Matches matches, std::uint16_t stops, std::uint16_t passes, Group stop_group = Group::None) {
    for (std::size_t i = stack_.size(); i > 0; --i) {
      ++work_;
      std::uint32_t open = stack_[i - 1];
      if (matches(open)) return pop_from(i - 1);
      const Kind& kind = kinds_[open];
      bool stop = ((kind.flags & stops) && !(kind.flags & passes)) || (stop_group != Group::None && kind.group == stop_group);
      if (stop) return;
    }
  }

  void pop_from(std::size_t index) {
    while (stack_.size() > index) {
      std::uint32_t open = stack_.back();
      stack_.pop_back();
      --open_[open];
      if ((kinds_[open].flags & kMarker) && !saved_formatting_.empty()) {
        formatting_ = saved_formatting_.back();
        saved_formatting_.pop_back();
      }
    }
  }

  const std::uint64_t budget_;
  std::uint64_t work_ = 0;
  std::unordered_map<std::string, std::uint32_t> ids_;
  std::vector<Kind> kinds_;
  std::vector<std::uint32_t> foreign_ids_;
  std::vector<std::uint32_t> open_;
  std::vector<std::uint32_t> stack_;
  std::vector<std::uint64_t> saved_formatting_;
  std::uint64_t formatting_ = 0;
};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr std::size_t kEnd = std::string_view::npos;

struct TagEnd {
  std::size_t after = kEnd;  // the position after its ">", kEnd when the page ends inside it
  std::uint64_t attributes = 0;
  bool self_closing = false;
};

// The attributes of a tag as the tokenizer reads them, quoted values included, from just after
// the tag name.
TagEnd skip_attributes(std::string_view html, std::size_t pos) {
  TagEnd tag;
  const std::size_t size = html.size();
  for (;;) {
    while (pos < size && is_space(html[pos])) ++pos;
    if (pos >= size) return tag;
    if (html[pos] == '>') {
      tag.after = pos + 1;
      return tag;
    }
    if (html[pos] == '/') {
      ++pos;
      if (pos < size && html[pos] == '>') {
        tag.self_closing = true;
        tag.after = pos + 1;
        return tag;
      }
      continue;
    }
    ++tag.attributes;
    ++pos;  // a name may begin with "="
    while (pos < size && !is_space(html[pos]) && html[pos] != '/' && html[pos] != '>' && html[pos] != '=') ++pos;
    while (pos < size && is_space(html[pos])) ++pos;
    if (pos >= size || html[pos] != '=') continue;
    ++pos;
    while (pos < size && is_space(html[pos])) ++pos;
    if (pos < size && (html[pos] == '"' || html[pos] == '\'')) {
      std::size_t close = html.find(html[pos], pos + 1);
      if (close == kEnd) return tag;
      pos = close + 1;
    } else {
      while (pos < size && !is_space(html[pos]) && html[pos] != '>') ++pos;
    }
  }
}

// The position of the end tag "</name" (any case) that ends a raw text element's text.
std::size_t raw_text_end(std::string_view html, std::size_t pos, std::string_view lower_name) {
  for (;;) {
    pos = html.find("</", pos);
    if (pos == kEnd) return kEnd;
    std::string_view candidate = html.substr(pos + 2, lower_name.size());
    bool same = candidate.size() == lower_name.size();
    for (std::size_t i = 0; same && i < candidate.size(); ++i) same = ascii_lower(candidate[i]) == lower_name[i];
    if (same) return pos;
    pos += 2;
  }
}

// Where a comment, doctype or processing instruction that starts at `pos` ends.
std::size_t markup_declaration_end(std::string_view html, std::size_t pos) {
  std::string_view rest = html.substr(pos);
  if (rest.starts_with("<!--")) {
    if (rest.substr(4).starts_with(">")) return pos + 5;
    if (rest.substr(4).starts_with("->")) return pos + 6;
    std::size_t close = html.find("-->", pos + 4);
    return close == kEnd ? kEnd : close + 3;
  }
  std::size_t close = html.find('>', pos);
  return close == kEnd ? kEnd : close + 1;
}

}  // namespace

std::size_t affordable_length(std::string_view html, std::uint64_t budget) {
  Estimate estimate(budget);
  std::string name;
  std::size_t pos = 0;
  for (;;) {
    std::size_t open = html.find('<', pos);
    if (open == kEnd) return html.size();
    if (open > pos) estimate.charge_text();
    std::size_t next = open + 1;
    bool closing = next < html.size() && html[next] == '/';
    if (closing) ++next;
    if (next >= html.size() || !is_alpha(html[next])) {
      bool declaration = next < html.size() && (html[next] == '!' || html[next] == '?' || closing);
      pos = declaration ? markup_declaration_end(html, open) : open + 1;
      if (pos == kEnd) return html.size();
      continue;
    }

    std::size_t name_end = next;
    while (name_end < html.size() && !is_space(html[name_end]) && html[name_end] != '/' && html[name_end] != '>') ++name_end;
    name.assign(html.substr(next, name_end - next));
    for (char& c : name) c = ascii_lower(c);
    TagEnd tag = skip_attributes(html, name_end);
    std::uint64_t k = tag.attributes;
    estimate.charge_tag(k == 0 ? 0 : k * (k - 1) / 2);
    if (closing && estimate.in_foreign_content()) estimate.charge_foreign_end_tag();
    if (!estimate.within_budget()) return open;
    if (tag.after == kEnd) return html.size();
    pos = tag.after;

    std::uint32_t id = estimate.id_of(name);
    if (closing) {
      estimate.end(id);
      continue;
    }
    if (estimate.flags(id) & kPlainText) return html.size();
    // Inside svg and math, style, title, script and the like are foreign elements whose content
    // is built as a tree, tag by tag, so it is charged like any other.
    if ((estimate.flags(id) & kRawText) && !estimate.in_foreign_content()) {
      pos = raw_text_end(html, pos, name);
      if (pos == kEnd) return html.size();
      continue;
    }
    // Outside svg and math "/>" is ignored and the element opens like any other.
    if (!tag.self_closing || !estimate.in_foreign_content()) estimate.start(id);
  }
}

}  // namespace quorbin::util
