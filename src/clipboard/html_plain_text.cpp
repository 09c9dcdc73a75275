#include "clipboard/html_plain_text.hpp"

#include "clipboard/html_format.hpp"
#include "clipboard/html_scanned_text.hpp"
#include "clipboard/html_tree_text.hpp"
#include "util/html_parse_budget.hpp"

namespace quorbin::clipboard {

std::string html_to_plain_text(std::string_view html) {
  std::string_view fragment = html_block_fragment(html);
  // The tree of such markup would take the parser seconds, and each paste waits for it; the
  // scan is linear, and it reads all of the text, where a parsed prefix would lose the rest.
  if (util::affordable_length(fragment) < fragment.size()) return scanned_plain_text(fragment);
  return tree_plain_text(fragment);
}

}  // namespace quorbin::clipboard
