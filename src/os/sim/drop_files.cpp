// DragQueryFileW over a CF_HDROP block.
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "os/sim/blocks.hpp"
#include "os/sim/codepages.hpp"
#include "os/sim/journal.hpp"
#include "os/win32/clipboard.hpp"

namespace quorbin::os::sim {
namespace {

constexpr UINT kCountFiles = 0xFFFFFFFF;

// The paths of a DROPFILES block; reading stops at the list's end or the block's.
std::vector<std::u16string> paths_of(const std::vector<BYTE>& block) {
  std::vector<std::u16string> paths;
  if (block.size() < sizeof(DROPFILES)) return paths;
  DROPFILES header;
  std::memcpy(&header, block.data(), sizeof header);
  std::size_t at = header.pFiles;
  std::size_t unit = header.fWide ? 2 : 1;
  std::u16string current;
  while (at + unit <= block.size()) {
    char16_t c = 0;
    if (header.fWide)
      std::memcpy(&c, block.data() + at, 2);
    else
      c = from_code_page(std::string_view(reinterpret_cast<const char*>(block.data() + at), 1), CodePage::Ansi)[0];
    at += unit;
    if (c) {
      current += c;
      continue;
    }
    if (current.empty()) break;
    paths.push_back(std::move(current));
    current.clear();
  }
  return paths;
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

UINT DragQueryFileW(HDROP hDrop, UINT iFile, LPWSTR lpszFile, UINT cch) {
  if (sim::enter("DragQueryFileW", fmt::format("{}, {:#x}, {}", sim::arg(hDrop), iFile, cch))) return 0;
  auto block = sim::read_block(hDrop);
  if (!block) return 0;
  auto paths = sim::paths_of(*block);
  if (iFile == sim::kCountFiles) return static_cast<UINT>(paths.size());
  if (iFile >= paths.size()) return 0;
  const std::u16string& path = paths[iFile];
  if (!lpszFile) return static_cast<UINT>(path.size());
  if (cch == 0) return 0;
  auto length = std::min<std::size_t>(path.size(), cch - 1);
  std::copy_n(path.begin(), length, lpszFile);
  lpszFile[length] = 0;
  return static_cast<UINT>(length);
}

}  // namespace quorbin::os
