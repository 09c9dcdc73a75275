#pragma once
// The readers of the five captured formats, each called with the clipboard open. None when the
// format is absent or any step of its reading fails.
#include <optional>
#include <string_view>
#include <utility>

#include "clipboard/classified_entry.hpp"

namespace quorbin::clipboard {

std::optional<ClassifiedEntry> read_bitmap_format();
std::optional<ClassifiedEntry> read_file_list_format();
std::optional<ClassifiedEntry> read_html_format();
std::optional<ClassifiedEntry> read_rich_text_format();
std::optional<ClassifiedEntry> read_unicode_text_format();

// The StartFragment and EndFragment values of a CF_HTML block's header; the scan of the header
// ends at its first line without a colon and at the first of the two values that does not parse
// (leading zeros stripped, then an unsigned decimal number).
struct HtmlFragmentOffsets {
  std::optional<std::size_t> start;
  std::optional<std::size_t> end;
};
HtmlFragmentOffsets html_fragment_offsets(std::string_view block);

// The fragment's [start, end) in a CF_HTML block, from its StartFragment and EndFragment header
// lines; none when the range is empty, does not lie inside the block or cuts a character.
std::optional<std::pair<std::size_t, std::size_t>> html_fragment_range(std::string_view block);

}  // namespace quorbin::clipboard
