#include "clipboard/html_scanned_text.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "clipboard/html_references.hpp"
#include "clipboard/plain_text_writer.hpp"
#include "util/ascii.hpp"

namespace quorbin::clipboard {
namespace {

// More letters than the longest name told apart here ("template"), so that a longer name is
// never cut down to one of them.
constexpr std::size_t kNameRoom = 9;

// The element name of a tag's inside ("/LI", "br/", "p class=x"), in lower case; only its first
// kNameRoom letters, so that a long tag is not copied whole.
std::string tag_name(std::string_view inside) {
  if (inside.starts_with('/')) inside.remove_prefix(1);
  std::string name;
  for (char c : inside.substr(0, kNameRoom)) {
    if (!util::is_ascii_letter(c) && !util::is_ascii_digit(c)) break;
    name.push_back(util::ascii_lower(c));
  }
  return name;
}

bool ends_text_line(std::string_view name) {
  static constexpr std::array<std::string_view, 9> kBlocks{"p", "div", "li", "h1", "h2", "h3", "h4", "h5", "h6"};
  return std::ranges::find(kBlocks, name) != kBlocks.end();
}

// Lines, rows and cells from tags met one after another, laid out by the writer as the tree's are:
// a row is a line, an empty row an empty line, and the line ends at a cell's edges split no row.
class TableLayout {
 public:
  void text(std::string_view run) { writer_.collapsible(run); }
  void block_edge() { writer_.block_edge(); }
  void line_break() { writer_.line_break(); }

  void start_row() {
    if (row_open_) end_row();
    writer_.block_edge();
    row_open_ = true;
    row_has_cell_ = false;
  }

  void end_row() {
    if (!row_open_) {
      writer_.block_edge();
      return;
    }
    end_cell();
    writer_.line_break();
    row_open_ = false;
  }

  void end_table() {
    if (row_open_) end_row();
  }

  void start_cell() {
    // A fragment cut from inside a row starts with its cells.
    if (!row_open_) start_row();
    end_cell();
    writer_.begin_cell(row_has_cell_);
    row_has_cell_ = true;
    in_cell_ = true;
  }

  void end_cell() {
    if (in_cell_) writer_.end_cell();
    in_cell_ = false;
  }

  std::string take() && { return std::move(writer_).take(); }

 private:
  PlainTextWriter writer_;
  bool row_open_ = false;
  bool row_has_cell_ = false;  // the next cell of the row follows a cell
  bool in_cell_ = false;
};

class Scan {
 public:
  explicit Scan(std::string_view html) : html_(html) {}

  std::string text() && {
    while (at_ < html_.size()) step();
    return decode_character_references(std::move(layout_).take());
  }

 private:
  // The text up to the next "<", then the tag or comment it opens. "<" and ">" are ASCII, so no
  // cut splits a multi-byte character.
  void step() {
    std::size_t open = html_.find('<', at_);
    if (open_templates_ == 0) layout_.text(html_.substr(at_, open - at_));
    if (open == std::string_view::npos) {
      at_ = html_.size();
    } else if (html_.substr(open + 1).starts_with("!--")) {
      // "<!-->" is an empty comment already; one left open hides the rest.
      std::size_t end = html_.find("-->", open + 2);
      at_ = end == std::string_view::npos ? html_.size() : end + 3;
    } else {
      // A "<" before the tag's ">" starts the tag anew; a tag left open hides the rest.
      std::size_t close = html_.find_first_of("<>", open + 1);
      at_ = close == std::string_view::npos ? html_.size() : close;
      if (close != std::string_view::npos && html_[close] == '>') {
        ++at_;
        tag(html_.substr(open + 1, close - open - 1));
      }
    }
  }

  void tag(std::string_view inside) {
    const bool closing = inside.starts_with('/');
    const std::string name = tag_name(inside);
    // A template's content is no part of the page, and templates nest.
    if (name == "template") {
      if (!closing) {
        ++open_templates_;
      } else if (open_templates_ > 0) {
        --open_templates_;
      }
      return;
    }
    if (!closing && (name == "script" || name == "style")) {
      skip_to_end_tag(name);
      return;
    }
    if (open_templates_ > 0) return;
    if (name == "br") {
      layout_.line_break();
    } else if (name == "tr") {
      closing ? layout_.end_row() : layout_.start_row();
    } else if (name == "td" || name == "th") {
      closing ? layout_.end_cell() : layout_.start_cell();
    } else if (name == "table" && closing) {
      layout_.end_table();
    } else if (ends_text_line(name)) {
      layout_.block_edge();
    }
  }

  // A script or style holds no markup up to its end tag, named in any case; the end tag is read
  // as the next tag.
  void skip_to_end_tag(std::string_view name) {
    for (std::size_t end = html_.find("</", at_); end != std::string_view::npos; end = html_.find("</", end + 2)) {
      if (tag_name(html_.substr(end + 1)) == name) {
        at_ = end;
        return;
      }
    }
    at_ = html_.size();
  }

  std::string_view html_;
  std::size_t at_ = 0;
  TableLayout layout_;
  int open_templates_ = 0;
};

}  // namespace

std::string scanned_plain_text(std::string_view html) { return Scan(html).text(); }

}  // namespace quorbin::clipboard
