// The paths of a CF_HDROP block, from any bytes: each is a non-empty piece of valid UTF-8 without
// a NUL, and laying found paths out again as a wide list reads back the same paths.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "check.hpp"
#include "clipboard/drop_list.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

using quorbin::fuzz::check;
namespace clipboard = quorbin::clipboard;
namespace os = quorbin::os;
namespace utf8 = quorbin::utf8;

namespace {

std::string wide_block(const std::vector<std::string>& paths) {
  os::DROPFILES header{sizeof(os::DROPFILES), {0, 0}, os::FALSE, os::TRUE};
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  for (const auto& path : paths) {
    std::u16string units = utf8::to_utf16(path);
    units.push_back(u'\0');
    block.append(reinterpret_cast<const char*>(units.data()), units.size() * 2);
  }
  return block.append(2, '\0');
}

}  // namespace

// The simulation's journal of calls (the ANSI conversions) would grow with every run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  os::sim::journal_calling_thread(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto paths = clipboard::drop_list_paths(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!paths) return 0;
  check(!paths->empty(), "a list that is found holds a path");
  for (const auto& path : *paths) {
    check(!path.empty() && path.find('\0') == std::string::npos, "a path is not empty and holds no NUL");
    check(utf8::is_valid(path), "a path is valid UTF-8");
  }
  check(clipboard::drop_list_paths(wide_block(*paths)) == paths, "the paths laid out again read back the same");
  return 0;
}
