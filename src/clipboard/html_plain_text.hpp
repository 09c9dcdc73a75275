#pragma once
// HTML as the plain text that another application receives when it is pasted: the text a
// browser shows, in bounded time for any markup.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

// The text of the fragment of `html` (valid UTF-8; an item's fragment, or a whole clipboard
// block whose header frames one), as tree_plain_text writes it. Markup whose parse reaches the
// parser's limits of memory or depth is converted whole by scanned_plain_text instead.
std::string html_to_plain_text(std::string_view html);

}  // namespace quorbin::clipboard
