#include "clipboard/drop_list.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

// The list's units up to its closing NUL (an empty path), or to the block's end without one.
template <class Unit>
std::basic_string_view<Unit> list_of(std::basic_string_view<Unit> units) {
  for (std::size_t at = units.find(Unit{0}); at != units.npos; at = units.find(Unit{0}, at + 1))
    if (at == 0 || units[at - 1] == 0) return units.substr(0, at);
  return units;
}

// The wide units at `bytes`, copied: the list need not start on a two-byte boundary.
std::u16string wide_units(std::string_view bytes) {
  std::u16string units(bytes.size() / 2, u'\0');
  std::memcpy(units.data(), bytes.data(), units.size() * 2);
  return units;
}

std::optional<std::u16string> from_ansi(std::string_view list) {
  if (list.empty()) return std::u16string();
  if (list.size() > std::numeric_limits<int>::max()) return std::nullopt;
  // NULs convert like any other character, so the whole list takes one conversion.
  const int length = static_cast<int>(list.size());
  int needed = os::MultiByteToWideChar(os::CP_ACP, 0, list.data(), length, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::u16string wide(static_cast<std::size_t>(needed), u'\0');
  if (os::MultiByteToWideChar(os::CP_ACP, 0, list.data(), length, wide.data(), needed) != needed) return std::nullopt;
  return wide;
}

}  // namespace

std::optional<std::vector<std::string>> drop_list_paths(std::string_view block) {
  os::DROPFILES header{};
  if (block.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, block.data(), sizeof header);
  if (header.pFiles > block.size()) return std::nullopt;
  std::string_view after_header = block.substr(header.pFiles);
  std::u16string wide;
  if (header.fWide) {
    wide = wide_units(after_header);
  } else {
    auto converted = from_ansi(list_of(after_header));
    if (!converted) return std::nullopt;
    wide = std::move(*converted);
  }
  // One conversion for the whole list: its NULs stay NULs, and split it into the paths.
  const std::string list = utf8::from_utf16_lossy(list_of(std::u16string_view(wide)));
  std::vector<std::string> paths;
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = std::min(list.find('\0', start), list.size());
    paths.emplace_back(list, start, end - start);
    start = end + 1;
  }
  if (paths.empty()) return std::nullopt;
  return paths;
}

}  // namespace quorbin::clipboard
