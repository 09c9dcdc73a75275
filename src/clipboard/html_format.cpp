#include "clipboard/html_format.hpp"

#include <fmt/format.h>

#include "clipboard/snapshot_formats.hpp"

namespace quorbin::clipboard {
namespace {

constexpr std::string_view kDocumentStart = "<html><body>\r\n<!--StartFragment-->";
constexpr std::string_view kDocumentEnd = "<!--EndFragment-->\r\n</body>\r\n</html>";

std::string header(std::size_t start_html, std::size_t end_html, std::size_t start_fragment, std::size_t end_fragment) {
  // Ten digits each, so the header's length does not depend on the offsets it holds.
  return fmt::format("Version:0.9\r\nStartHTML:{:010}\r\nEndHTML:{:010}\r\nStartFragment:{:010}\r\nEndFragment:{:010}\r\n",
                     start_html, end_html, start_fragment, end_fragment);
}

}  // namespace

bool is_framed_html(std::string_view data) {
  if (!data.starts_with("Version:")) return false;
  auto [start, end] = html_fragment_offsets(data);
  return start && end && *start <= *end && *end <= data.size();
}

std::string html_clipboard_block(std::string_view fragment) {
  if (is_framed_html(fragment)) return std::string(fragment);
  const std::size_t start_html = header(0, 0, 0, 0).size();
  const std::size_t start_fragment = start_html + kDocumentStart.size();
  const std::size_t end_fragment = start_fragment + fragment.size();
  const std::size_t end_html = end_fragment + kDocumentEnd.size();
  std::string block = header(start_html, end_html, start_fragment, end_fragment);
  block.reserve(end_html);
  block += kDocumentStart;
  block += fragment;
  block += kDocumentEnd;
  return block;
}

std::string_view html_block_fragment(std::string_view block) {
  if (!is_framed_html(block)) return block;
  auto range = html_fragment_range(block);
  if (!range) return block;
  return block.substr(range->first, range->second - range->first);
}

}  // namespace quorbin::clipboard
