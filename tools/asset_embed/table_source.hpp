#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorbin::tools {

struct CompressedAsset {
  std::string key;
  std::vector<std::uint8_t> compressed;
  std::size_t size;  // served bytes
};

struct TableContent {
  std::vector<CompressedAsset> assets;  // sorted by key
  std::array<std::string, 2> script_hashes;
  std::vector<std::uint8_t> default_window_icon;
};

// The C++ source that defines host::embedded_asset_table() with this content.
std::string table_source(const TableContent& content);
// The C++ source that defines host::desktop_page_assets() with these files.
std::string desktop_page_source(const std::vector<CompressedAsset>& assets);

}  // namespace quorbin::tools
