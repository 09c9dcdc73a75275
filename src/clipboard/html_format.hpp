#pragma once
// The HTML Clipboard Format: the header of byte offsets in front of an HTML document that
// readers of "HTML Format" parse to find the fragment.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// `fragment` inside a minimal document, behind a header whose StartFragment and EndFragment
// frame exactly its bytes. Data that already starts with a header is handed back as it is.
std::string html_clipboard_block(std::string_view fragment);

// The fragment that a block made by html_clipboard_block, or any headed block, carries; the
// whole text when it has no usable header.
std::string_view html_block_fragment(std::string_view block);

}  // namespace quorbin::clipboard
