#pragma once
// What kind of text the user copied: a colour, a link, an e-mail address or plain text.
#include <string_view>

#include "models.hpp"

namespace quorbin::clipboard {

// `text` is the captured text (valid UTF-8) with white space already trimmed at both ends.
// Gives Color, Url, Email or PlainText.
ContentType classify_text(std::string_view text);

// Every character is an ASCII letter or digit or one of % + - . _
bool is_email_local_part(std::string_view text);
// Every character is an ASCII letter or digit or a hyphen.
bool is_domain_label(std::string_view text);

}  // namespace quorbin::clipboard
