#pragma once
// A whole "HTML Format" block as a browser puts it on the clipboard, with a head of its own in
// front of the fragment, as an imported item can hold it.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace quorbin::test {

inline std::string browser_html_block(std::string_view fragment) {
  const std::string before = "<html><head><style>p{color:red}</style></head><body>\r\n<!--StartFragment-->";
  const std::string after = "<!--EndFragment-->\r\n</body></html>";
  auto header = [&](std::size_t size) {
    return fmt::format("Version:0.9\r\nStartHTML:{:010}\r\nEndHTML:{:010}\r\nStartFragment:{:010}\r\nEndFragment:{:010}\r\n",
                       size, size + before.size() + fragment.size() + after.size(), size + before.size(),
                       size + before.size() + fragment.size());
  };
  const std::size_t header_size = header(0).size();
  return header(header_size) + before + std::string(fragment) + after;
}

}  // namespace quorbin::test
