#pragma once
// The page's files as the build compiled them into the executable: each Brotli-compressed under
// its request path ("/index.html", "/icon.png", "/assets/…"), decompressed whenever it is asked
// for. A path the table lacks is answered with the page itself, which then shows the dock view.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quorbin::host {

struct EmbeddedAsset {
  std::string_view path;
  std::span<const std::uint8_t> compressed;
  std::size_t size;  // of the served, decompressed bytes
};

inline constexpr std::uint32_t kDefaultWindowIconSide = 32;
inline constexpr std::size_t kDefaultWindowIconBytes = std::size_t{kDefaultWindowIconSide} * kDefaultWindowIconSide * 4;

struct EmbeddedAssetTable {
  std::span<const EmbeddedAsset> assets;  // sorted by path
  // 'sha256-<base64>' of the served bytes of the main script module, then of the module loaded
  // on demand.
  std::array<std::string_view, 2> script_hashes;
  // The application icon at 32 × 32, 8-bit RGBA, rows from the top: the tray's and the settings
  // window's icon.
  std::span<const std::uint8_t, kDefaultWindowIconBytes> default_window_icon;
};

inline constexpr std::string_view kPagePath = "/index.html";
inline constexpr std::string_view kIconPath = "/icon.png";

// The table generated from the page's build output (link quorbin_assets).
const EmbeddedAssetTable& embedded_asset_table();

// Exact match on the whole path (leading slash, no query or fragment); null when absent.
const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> assets, std::string_view path);
inline const EmbeddedAsset* find_asset(const EmbeddedAssetTable& table, std::string_view path) {
  return find_asset(table.assets, path);
}

// The served bytes. The table is built and checked at build time, so bytes that do not
// decompress to their recorded size are a crash.
std::string decompress_asset(const EmbeddedAsset& asset);

struct ServedAsset {
  std::string_view path;          // the asset answered: the one asked for, or kPagePath
  std::string_view content_type;  // by the answered asset's extension
  std::string body;
};

// The answer to a request for `path`: that asset when the table has it, else the page.
ServedAsset serve_asset(const EmbeddedAssetTable& table, std::string_view path);

// The 256-pixel application icon as PNG bytes, identical to what "/icon.png" serves.
std::string app_icon_png(const EmbeddedAssetTable& table);

}  // namespace quorbin::host
