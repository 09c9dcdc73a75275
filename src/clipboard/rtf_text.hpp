#pragma once
// The text of a rich-text document as a reader of the format shows it, for pasting rich text as
// plain text. Unlike the history list's preview, nothing is cut and nothing hidden shows:
//   - destinations that hold no body text are skipped: the font, colour and style tables, the
//     document information, pictures, headers and footers, field instructions, object data, and
//     every {\*...} group;
//   - \par, \line, \sect, \page and \row end a line (CR LF); \tab and \cell are tabs; the named
//     characters (\emdash, \lquote, \bullet, \~ and the like) are themselves;
//   - \'hh bytes and 8-bit text are read in the document's code page (\ansicpg, Windows-1252
//     when there is none or the system cannot read it);
//   - \uN is that UTF-16 unit (a negative N counts from 65536), and the \ucN fallback characters
//     that follow it (one when \uc is not given) are skipped;
//   - \{, \} and \\ are the characters themselves; \bin data is skipped;
//   - the document ends where its outermost group closes.
// Any bytes give valid UTF-8; NUL characters are left out.
#include <string>
#include <string_view>

namespace quorbin::clipboard {

std::string rtf_document_text(std::string_view rich_text);

}  // namespace quorbin::clipboard
