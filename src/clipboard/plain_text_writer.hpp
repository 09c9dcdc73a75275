#pragma once
// Plain text laid out as a browser lays out the text of a page: white space collapsed between
// words, lines ended by blocks and line breaks, no empty lines at either end. Table cells are laid
// out as a sheet takes them: a tab between two cells, no line end at a cell's edges.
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
  // A cell of a row, after a tab when another cell of the row came before it. Line ends at the
  // cell's start and end are dropped, as at the text's ends: only those between its texts stay.
  void begin_cell(bool follows_cell);
  void end_cell();

  // The text, lines joined by CRLF; line ends still pending at its end are dropped.
  std::string take() &&;

 private:
  void begin_content();
  // In the innermost open cell, before anything of it was written.
  bool at_cell_start() const { return begun_cells_ < open_cells_; }

  std::string out_;
  int pending_line_ends_ = 0;
  bool line_open_ = false;      // something was written since the last line end
  bool pending_space_ = false;  // white space followed a word
  bool after_word_ = false;     // white space would separate what comes next from a word
  // Cells nest with tables. Writing begins every open cell at once, so the begun ones are the
  // outermost `begun_cells_` of the `open_cells_`.
  int open_cells_ = 0;
  int begun_cells_ = 0;
};

}  // namespace quorbin::clipboard
