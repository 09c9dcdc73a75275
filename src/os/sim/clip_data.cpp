// The formats applications of the control API put on the clipboard.
#include <fmt/format.h>

#include <cstring>

#include "os/sim/desktop.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim::clip {
namespace {

// The text's UTF-16 bytes with the terminating NUL, which c_str() ends with.
std::vector<BYTE> utf16_bytes(const std::u16string& text) {
  const auto* first = reinterpret_cast<const BYTE*>(text.c_str());
  return std::vector<BYTE>(first, first + (text.size() + 1) * sizeof(char16_t));
}

std::vector<BYTE> bytes(std::string_view s) { return std::vector<BYTE>(s.begin(), s.end()); }

}  // namespace

ClipData text(std::string_view utf8) { return ClipData{CF_UNICODETEXT, {}, utf16_bytes(utf8::to_utf16(utf8))}; }

ClipData html(std::string_view fragment) {
  // The clipboard's HTML header gives byte offsets, written with ten digits.
  constexpr std::string_view header =
      "Version:0.9\r\nStartHTML:{:010}\r\nEndHTML:{:010}\r\nStartFragment:{:010}\r\nEndFragment:{:010}\r\n";
  constexpr std::string_view before = "<html><body>\r\n<!--StartFragment-->";
  constexpr std::string_view after = "<!--EndFragment-->\r\n</body>\r\n</html>";
  std::size_t start_html = fmt::format(fmt::runtime(header), 0, 0, 0, 0).size();
  std::size_t start_fragment = start_html + before.size();
  std::size_t end_fragment = start_fragment + fragment.size();
  std::size_t end_html = end_fragment + after.size();
  std::string block = fmt::format(fmt::runtime(header), start_html, end_html, start_fragment, end_fragment);
  block += before;
  block += fragment;
  block += after;
  return registered(u"HTML Format", bytes(block));
}

ClipData rtf(std::string_view data) { return registered(u"Rich Text Format", bytes(data)); }

ClipData dib(std::vector<BYTE> packed_dib) { return ClipData{CF_DIB, {}, std::move(packed_dib)}; }

ClipData bitmap(std::vector<BYTE> packed_dib) { return ClipData{CF_BITMAP, {}, std::move(packed_dib)}; }

ClipData files(const std::vector<std::string>& paths) {
  std::u16string list;
  for (const auto& path : paths) list += utf8::to_utf16(path) + u'\0';
  DROPFILES header{sizeof(DROPFILES), {0, 0}, FALSE, TRUE};
  std::vector<BYTE> out(sizeof header);
  std::memcpy(out.data(), &header, sizeof header);
  auto paths_bytes = utf16_bytes(list);
  out.insert(out.end(), paths_bytes.begin(), paths_bytes.end());
  return ClipData{CF_HDROP, {}, std::move(out)};
}

ClipData registered(std::u16string name, std::vector<BYTE> data) {
  return ClipData{0, std::move(name), std::move(data)};
}

ClipData delayed(ClipData data) {
  data.delayed = true;
  return data;
}

}  // namespace quorbin::os::sim::clip
