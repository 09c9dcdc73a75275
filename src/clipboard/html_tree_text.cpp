#include "clipboard/html_tree_text.hpp"

#include <gumbo.h>

#include <vector>

#include "clipboard/plain_text_writer.hpp"
#include "html/html_parse.hpp"
#include "util/ascii.hpp"

namespace quorbin::clipboard {
namespace {

// The element name of the first start tag, past comments, doctypes and end tags.
std::string first_start_tag(std::string_view html) {
  for (std::size_t pos = html.find('<'); pos != std::string_view::npos; pos = html.find('<', pos + 1)) {
    std::string_view rest = html.substr(pos + 1);
    if (rest.starts_with("!--")) {
      pos = html.find("-->", pos + 4);
      if (pos == std::string_view::npos) break;
      continue;
    }
    if (rest.empty() || !util::is_ascii_letter(rest[0])) continue;
    std::string name;
    for (char c : rest) {
      if (!util::is_ascii_letter(c) && !util::is_ascii_digit(c)) break;
      name.push_back(util::ascii_lower(c));
    }
    return name;
  }
  return {};
}

// Spreadsheets put their fragment markers inside the table, so a stored fragment can start with
// its columns, rows or cells. Parsed as a document, those tags would be dropped as out of place and
// the cells would run together; parsed in a table, they are the table they were. A row would not
// do for cells: it ignores the end tags of the rows that follow, and their cells would join the
// first row.
GumboTag fragment_context(std::string_view html) {
  std::string name = first_start_tag(html);
  switch (gumbo_tagn_enum(name.data(), static_cast<unsigned>(name.size()))) {
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_COLGROUP:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH: return GUMBO_TAG_TABLE;
    default: return GUMBO_TAG_LAST;
  }
}

// Elements whose content a browser does not show as text.
bool is_hidden(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES: return true;
    default: return false;
  }
}

bool is_block(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_DIR:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_FIELDSET:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_HGROUP:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_LEGEND:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_LISTING:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_MENU:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_P:
    case GUMBO_TAG_PLAINTEXT:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_SUMMARY:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_XMP: return true;
    default: return false;
  }
}

bool keeps_white_space(GumboTag tag) {
  return tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_TEXTAREA || tag == GUMBO_TAG_LISTING;
}

bool is_cell(const GumboNode& node) {
  return node.type == GUMBO_NODE_ELEMENT && (node.v.element.tag == GUMBO_TAG_TD || node.v.element.tag == GUMBO_TAG_TH);
}

// A cell after another cell of its row.
bool follows_cell(const GumboNode& cell) {
  if (!cell.parent) return false;
  const GumboVector& siblings = cell.parent->v.element.children;
  for (std::size_t i = cell.index_within_parent; i > 0; --i) {
    if (is_cell(*static_cast<const GumboNode*>(siblings.data[i - 1]))) return true;
  }
  return false;
}

class TreeText {
 public:
  // Iterative, so that no nesting the parser accepts can exhaust the stack.
  std::string of(const GumboNode& root) && {
    visit(root);
    while (!open_.empty()) {
      Open& top = open_.back();
      const GumboVector& children = top.element->v.element.children;
      if (top.next == children.length) {
        leave(*top.element);
        open_.pop_back();
        continue;
      }
      visit(*static_cast<const GumboNode*>(children.data[top.next++]));
    }
    return std::move(writer_).take();
  }

 private:
  struct Open {
    const GumboNode* element;
    unsigned next = 0;
  };

  void visit(const GumboNode& node) {
    switch (node.type) {
      case GUMBO_NODE_TEXT:
      case GUMBO_NODE_WHITESPACE:
      case GUMBO_NODE_CDATA: {
        std::string_view text(node.v.text.text);
        if (preformatted_ > 0) {
          writer_.preformatted(text);
        } else {
          writer_.collapsible(text);
        }
        return;
      }
      case GUMBO_NODE_ELEMENT: enter(node); return;
      // A template's content is no part of the page; comments are not text.
      default: return;
    }
  }

  void enter(const GumboNode& node) {
    GumboTag tag = node.v.element.tag;
    if (is_hidden(tag)) return;
    if (tag == GUMBO_TAG_BR) writer_.line_break();
    if (is_block(tag)) writer_.block_edge();
    if (is_cell(node)) writer_.begin_cell(follows_cell(node));
    if (keeps_white_space(tag)) ++preformatted_;
    open_.push_back({&node});
  }

  void leave(const GumboNode& node) {
    GumboTag tag = node.v.element.tag;
    if (is_cell(node)) writer_.end_cell();
    // A row ends its line also when it is empty, so that a column pasted into a sheet keeps its
    // gaps.
    if (tag == GUMBO_TAG_TR) {
      writer_.line_break();
    } else if (is_block(tag)) {
      writer_.block_edge();
    }
    if (keeps_white_space(tag)) --preformatted_;
  }

  PlainTextWriter writer_;
  std::vector<Open> open_;
  int preformatted_ = 0;
};

}  // namespace

std::optional<std::string> tree_plain_text(std::string_view html) {
  html::HtmlParse parse = html::parse_html(html, fragment_context(html));
  if (!parse.output()) return std::nullopt;
  return TreeText().of(*parse.output()->root);
}

}  // namespace quorbin::clipboard
