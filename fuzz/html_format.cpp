// The "HTML Format" header: a fragment written into a block is the fragment read out of it, at
// the offsets the header gives (also a fragment that only begins like a header); a framed block
// is written as it is; and the fragment that any header frames is a piece of the block that is
// valid UTF-8 whenever the block is, so that what reads it as text never meets a split character.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.hpp"
#include "clipboard/html_format.hpp"
#include "clipboard/snapshot_formats.hpp"
#include "util/utf8.hpp"

using quorbin::fuzz::check;
namespace clipboard = quorbin::clipboard;
namespace utf8 = quorbin::utf8;

namespace {

bool is_within(std::string_view piece, std::string_view whole) {
  return piece.data() >= whole.data() && piece.data() + piece.size() <= whole.data() + whole.size();
}

// The writer sets no block for an empty fragment; the offsets of one that is not UTF-8 need not
// fall on characters, and then nothing is taken for the fragment.
void check_written_fragment_reads_back(std::string_view fragment) {
  if (fragment.empty() || !utf8::is_valid(fragment)) return;
  std::string block = clipboard::html_clipboard_block(fragment);
  check(clipboard::html_block_fragment(block) == fragment, "the written fragment reads back");
  auto range = clipboard::html_fragment_range(block);
  check(range.has_value(), "the written header frames the fragment");
  check(block.substr(range->first, range->second - range->first) == fragment, "the captured range is the fragment");
}

void check_headed_block(std::string_view block) {
  check(clipboard::html_clipboard_block(block) == block, "a headed block is written as it is");
  std::string_view fragment = clipboard::html_block_fragment(block);
  check(is_within(fragment, block), "the fragment is a piece of the block");
  bool valid = utf8::is_valid(block);
  check(!valid || utf8::is_valid(fragment), "the fragment of valid UTF-8 is valid UTF-8");
  if (auto range = clipboard::html_fragment_range(block)) {
    check(range->first < range->second && range->second <= block.size(), "the captured range lies in the block");
    check(!valid || utf8::is_valid(block.substr(range->first, range->second - range->first)),
          "the captured range of valid UTF-8 is valid UTF-8");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (clipboard::is_framed_html(input)) {
    check_headed_block(input);
  } else {
    check_written_fragment_reads_back(input);
  }
  return 0;
}
