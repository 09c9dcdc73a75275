#pragma once
// How much of a page the metadata reader has to parse. Only meta elements and the first title
// element are read, and the tree builder never reorders or changes an element once its start tag
// is behind it, so the page can end after the last meta tag and the last title end tag: a cheap
// scan of the text finds them, and the rest of a long page (comments, articles, scripts) is not
// built into a tree at all.
#include <cstddef>
#include <string_view>

namespace quorbin::link_preview {

// The length of the prefix of `html` that holds every meta start tag and every complete title
// element of the page; all of it when a title start tag follows the last title end tag.
std::size_t metadata_prefix_length(std::string_view html);

}  // namespace quorbin::link_preview
