#pragma once
// The paths of a CF_HDROP block (a DROPFILES header, then the NUL-terminated paths, the list
// ended by one more NUL), read in one pass over the locked block.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbin::clipboard {

// The paths as UTF-8 (unpaired surrogates become U+FFFD), UTF-16 when fWide is set, else in the
// ANSI code page. A list without its closing NUL is read to the block's end, its last path
// ending there too. None when the block is shorter than its header, the list is empty or the
// ANSI text does not convert.
std::optional<std::vector<std::string>> drop_list_paths(std::string_view block);

}  // namespace quorbin::clipboard
