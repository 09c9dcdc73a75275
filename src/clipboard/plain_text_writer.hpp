#pragma once
// Plain text laid out as a browser lays out the text of a page: white space collapsed between
// words, lines ended by blocks and line breaks, no empty lines at either end.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

class PlainTextWriter {
 public:
  // Text in which each run of HTML white space (space, tab, LF, FF, CR) is one space between
  // words; other characters, U+00A0 among them, are text.
  void collapsible(std::string_view text);
  // Text that keeps its spaces, each line feed ending a line.
  void preformatted(std::string_view text);
  // The edge of a block: ends the line when it holds anything, and is no empty line itself.
  void block_edge();
  // A line break: ends the line, also an empty one.
  void line_break();
  // A tab between two cells of a row.
  void cell_separator();

  // The text, lines joined by CRLF; line ends still pending at its end are dropped.
  std::string take() &&;

 private:
  void begin_content();

  std::string out_;
  int pending_line_ends_ = 0;
  bool line_open_ = false;      // something was written since the last line end
  bool pending_space_ = false;  // white space followed a word
  bool after_word_ = false;     // white space would separate what comes next from a word
};

}  // namespace quorbin::clipboard
