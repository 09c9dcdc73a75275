#pragma once
// The HTML Clipboard Format: the header of byte offsets in front of an HTML document that
// readers of "HTML Format" parse to find the fragment.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// Data that already carries its header: it starts with "Version:", and its StartFragment and
// EndFragment both parse and frame a range start <= end <= size.
bool is_framed_html(std::string_view data);

// `fragment` inside a minimal document, behind a header whose StartFragment and EndFragment
// frame exactly its bytes. Framed data is handed back as it is.
std::string html_clipboard_block(std::string_view fragment);

// The fragment that a block made by html_clipboard_block, or any framed block, carries; the
// whole text when it is not framed or its range is empty or cuts a character.
std::string_view html_block_fragment(std::string_view block);

}  // namespace quorbin::clipboard
