#pragma once
#include <string>
#include <string_view>

namespace quorbin::card {

// Texts copied from web pages may carry markup: a text that looks like markup (a closing tag
// together with an opening one, or an editor's "data-pm-slice" marker) comes back without its
// tags and with its white space collapsed; any other text comes back unchanged.
std::string html_to_text(std::string_view text);

}  // namespace quorbin::card
