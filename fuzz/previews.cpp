// The history list's previews of HTML and rich text: from any bytes they are valid UTF-8 of at
// most the preview's length plus its ellipsis; tag stripping leaves no angle bracket and white
// space collapsed to single spaces; and a fragment previews the same inside the block that the
// clipboard writer makes of it, unless it has offset lines of its own: the preview takes the first
// such line wherever it stands, so those cut the bare fragment and not the block.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.hpp"
#include "clipboard/html_format.hpp"
#include "clipboard/preview.hpp"
#include "util/utf8.hpp"

using quorbin::fuzz::check;
namespace clipboard = quorbin::clipboard;
namespace utf8 = quorbin::utf8;

namespace {

void check_preview(std::string_view preview) {
  check(utf8::is_valid(preview), "a preview is valid UTF-8");
  check(utf8::char_count(preview) <= clipboard::PREVIEW_MAX_CHARS + 1, "a preview is cut to its length");
}

void check_truncation(std::string_view text) {
  std::string cut = clipboard::truncate_preview(text);
  if (utf8::char_count(text) <= clipboard::PREVIEW_MAX_CHARS) {
    check(cut == text, "a short text is not cut");
    return;
  }
  check(cut.ends_with("\u2026"), "a cut text ends with an ellipsis");
  std::string_view kept = std::string_view(cut).substr(0, cut.size() - std::string_view("\u2026").size());
  check(text.starts_with(kept) && utf8::char_count(kept) == clipboard::PREVIEW_MAX_CHARS,
        "a cut text keeps the first characters");
}

void check_stripped(std::string_view text) {
  std::string stripped = clipboard::strip_html_tags(text);
  check(utf8::is_valid(stripped), "stripped text is valid UTF-8");
  check(stripped.find_first_of("<>") == std::string::npos, "no angle bracket is left");
  check(utf8::trim(stripped) == stripped && stripped.find("  ") == std::string::npos, "white space is collapsed");
}

// A line that begins with one of the header's offset keys, anywhere in the text.
bool has_offset_line(std::string_view text) {
  for (std::string_view key : {"StartFragment:", "EndFragment:"}) {
    if (text.starts_with(key)) return true;
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
      if (text.substr(at + 1).starts_with(key)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string preview = clipboard::html_preview_text(input);
  check_preview(preview);
  check_preview(clipboard::rtf_preview_text(input));

  std::string text = utf8::decode_lossy(input);
  check_truncation(text);
  check_stripped(text);
  if (!text.empty() && !text.starts_with("Version:") && !has_offset_line(text)) {
    check(clipboard::html_preview_text(clipboard::html_clipboard_block(text)) == clipboard::html_preview_text(text),
          "a fragment previews the same inside its block");
  }
  return 0;
}
