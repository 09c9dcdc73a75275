#include "clipboard/snapshot_formats.hpp"

#include <charconv>
#include <string>
#include <vector>

#include "clipboard/classify.hpp"
#include "clipboard/drop_list.hpp"
#include "clipboard/global_block.hpp"
#include "clipboard/preview.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

using models::ContentType;

models::Bytes to_bytes(std::string_view text) { return models::Bytes(text.begin(), text.end()); }

ClassifiedEntry entry(ContentType type, std::string_view data, std::string preview) {
  return ClassifiedEntry{type, to_bytes(data), std::move(preview), std::nullopt};
}

// The file or folder name of a path; the whole path when it has none (a drive root).
std::string_view last_component(std::string_view path) {
  std::size_t separator = path.find_last_of("\\/");
  if (separator == std::string_view::npos) return path;
  std::string_view name = path.substr(separator + 1);
  return name.empty() ? path : name;
}

// "StartFragment:000123" gives 123; zeros only, or anything but digits, gives none.
std::optional<std::size_t> fragment_offset(std::string_view value) {
  value.remove_prefix(std::min(value.find_first_not_of('0'), value.size()));
  std::size_t number = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
  return number;
}

std::optional<ClassifiedEntry> read_registered_block(std::u16string_view name, auto make_entry) {
  os::UINT format = os::RegisterClipboardFormatW(std::u16string(name).c_str());
  if (format == 0) return std::nullopt;
  auto block = GlobalBlock::of_format(format);
  if (!block) return std::nullopt;
  return make_entry(block->bytes());
}

}  // namespace

std::optional<ClassifiedEntry> read_file_list_format() {
  // Read in one pass while the block is locked: asking the system for each path by its index
  // walks the list from its start every time, and the clipboard stays open all the while.
  auto block = GlobalBlock::of_format(os::CF_HDROP);
  if (!block) return std::nullopt;
  auto paths = drop_list_paths(block->bytes());
  if (!paths) return std::nullopt;
  std::string data;
  std::string preview;
  for (std::size_t i = 0; i < paths->size(); ++i) {
    const std::string& path = (*paths)[i];
    if (i > 0) data += '\n';
    data += path;
    if (i < 3) {
      if (i > 0) preview += ", ";
      preview += last_component(path);
    }
  }
  return entry(ContentType::FileUrl, data, std::move(preview));
}

HtmlFragmentOffsets html_fragment_offsets(std::string_view block) {
  HtmlFragmentOffsets found;
  std::size_t line_start = 0;
  while (line_start <= block.size()) {
    std::size_t line_end = block.find('\n', line_start);
    std::string_view line = block.substr(line_start, line_end == std::string_view::npos ? line_end : line_end - line_start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) break;
    std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    value = value.substr(0, value.find(':'));
    if (name == "StartFragment" || name == "EndFragment") {
      auto offset = fragment_offset(value);
      if (!offset) break;
      (name == "StartFragment" ? found.start : found.end) = offset;
    }
    if (line_end == std::string_view::npos) break;
    line_start = line_end + 1;
  }
  return found;
}

std::optional<std::pair<std::size_t, std::size_t>> html_fragment_range(std::string_view block) {
  auto [start, end] = html_fragment_offsets(block);
  std::size_t first = start.value_or(0);
  std::size_t last = end.value_or(block.size());
  if (last <= first || last > block.size()) return std::nullopt;
  // A range that cuts a character would hand its readers a broken sequence.
  if (!utf8::is_char_boundary(block, first) || !utf8::is_char_boundary(block, last)) return std::nullopt;
  return std::pair{first, last};
}

std::optional<ClassifiedEntry> read_html_format() {
  return read_registered_block(u"HTML Format", [](std::string_view block) -> std::optional<ClassifiedEntry> {
    if (!utf8::is_valid(block)) return std::nullopt;
    auto range = html_fragment_range(block);
    if (!range) return std::nullopt;
    std::string_view fragment = block.substr(range->first, range->second - range->first);
    return entry(ContentType::Html, fragment, html_preview_text(utf8::decode_lossy(fragment)));
  });
}

std::optional<ClassifiedEntry> read_rich_text_format() {
  return read_registered_block(u"Rich Text Format", [](std::string_view block) -> std::optional<ClassifiedEntry> {
    if (block.empty()) return std::nullopt;
    return entry(ContentType::RichText, block, rtf_preview_text(block));
  });
}

std::optional<ClassifiedEntry> read_unicode_text_format() {
  auto block = GlobalBlock::of_format(os::CF_UNICODETEXT);
  if (!block) return std::nullopt;
  std::u16string units(block->bytes().size() / 2, u'\0');
  std::memcpy(units.data(), block->bytes().data(), units.size() * 2);
  units.resize(std::min(units.find(u'\0'), units.size()));
  std::string text = utf8::from_utf16_lossy(units);
  if (text.empty()) return std::nullopt;
  std::string_view trimmed = utf8::trim(text);
  return entry(classify_text(trimmed), text, truncate_preview(trimmed));
}

}  // namespace quorbin::clipboard
