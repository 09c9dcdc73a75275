#pragma once
// The short readable previews that captured text, HTML and rich text get in the history list.
// Pure functions: no clipboard, no state, no failures. Texts are UTF-8; lengths of the preview
// limit count characters (Unicode scalar values).
#include <cstddef>
#include <string>
#include <string_view>

namespace quorbin::clipboard {

inline constexpr std::size_t PREVIEW_MAX_CHARS = 1024;

// `text` (valid UTF-8) cut to PREVIEW_MAX_CHARS characters plus U+2026 when it is longer.
std::string truncate_preview(std::string_view text);

// Drops every "<...>" tag and every ">" (character references and script text stay), then
// collapses white space. `text` is valid UTF-8.
std::string strip_html_tags(std::string_view text);

// A captured HTML fragment; one that still carries a clipboard header is cut to its fragment.
std::string html_preview_text(std::string_view fragment);

// Captured rich text: the characters outside control words, destination groups included.
std::string rtf_preview_text(std::string_view rich_text);

}  // namespace quorbin::clipboard
