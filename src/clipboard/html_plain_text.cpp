#include "clipboard/html_plain_text.hpp"

#include "clipboard/html_format.hpp"
#include "clipboard/html_scanned_text.hpp"
#include "clipboard/html_tree_text.hpp"

namespace quorbin::clipboard {

std::string html_to_plain_text(std::string_view html) {
  std::string_view fragment = html_block_fragment(html);
  // Markup whose tree passes the parser's limits is read by the linear scan, which reads all of
  // the text, where a parsed prefix would lose the rest.
  if (std::optional<std::string> text = tree_plain_text(fragment)) return std::move(*text);
  return scanned_plain_text(fragment);
}

}  // namespace quorbin::clipboard
