#include "clipboard/plain_text_writer.hpp"

#include <algorithm>
#include <utility>

namespace quorbin::clipboard {
namespace {

bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

}  // namespace

void PlainTextWriter::begin_content() {
  // Line ends before the first text would be empty lines at the start.
  if (!out_.empty()) {
    for (; pending_line_ends_ > 0; --pending_line_ends_) out_ += "\r\n";
    if (pending_space_) out_ += ' ';
  }
  pending_line_ends_ = 0;
  pending_space_ = false;
  line_open_ = true;
  begun_cells_ = open_cells_;
}

void PlainTextWriter::collapsible(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (is_html_space(text[pos])) {
      while (pos < text.size() && is_html_space(text[pos])) ++pos;
      pending_space_ = after_word_;
      continue;
    }
    std::size_t end = pos;
    while (end < text.size() && !is_html_space(text[end])) ++end;
    begin_content();
    out_.append(text.substr(pos, end - pos));
    after_word_ = true;
    pos = end;
  }
}

void PlainTextWriter::preformatted(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '\n') {
      line_break();
      ++pos;
      continue;
    }
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    begin_content();
    out_.append(text.substr(pos, end - pos));
    after_word_ = !is_html_space(text[end - 1]);
    pos = end;
  }
}

void PlainTextWriter::block_edge() {
  if (at_cell_start()) return;
  if (line_open_) pending_line_ends_ = 1;
  line_open_ = false;
  pending_space_ = false;
  after_word_ = false;
}

void PlainTextWriter::line_break() {
  if (at_cell_start()) return;
  ++pending_line_ends_;
  line_open_ = false;
  pending_space_ = false;
  after_word_ = false;
}

void PlainTextWriter::begin_cell(bool follows_cell) {
  if (follows_cell) {
    pending_space_ = false;
    begin_content();
    out_ += '\t';
    after_word_ = false;
  }
  ++open_cells_;
}

void PlainTextWriter::end_cell() {
  // Once the cell holds text, the line ends still pending are its own, after its last text.
  if (!at_cell_start()) pending_line_ends_ = 0;
  --open_cells_;
  begun_cells_ = std::min(begun_cells_, open_cells_);
}

std::string PlainTextWriter::take() && { return std::move(out_); }

}  // namespace quorbin::clipboard
