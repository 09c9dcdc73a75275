#include "host/assets/asset_table.hpp"

#include <algorithm>

#include <brotli/decode.h>
#include <fmt/format.h>

#include "host/assets/content_type.hpp"
#include "util/crash.hpp"

namespace quorbin::host {
namespace {

const EmbeddedAsset& required(const EmbeddedAssetTable& table, std::string_view path) {
  const EmbeddedAsset* asset = find_asset(table, path);
  if (asset == nullptr) crash(fmt::format("the embedded asset table has no {}", path));
  return *asset;
}

}  // namespace

const EmbeddedAsset* find_asset(std::span<const EmbeddedAsset> assets, std::string_view path) {
  auto it = std::ranges::lower_bound(assets, path, {}, &EmbeddedAsset::path);
  return it != assets.end() && it->path == path ? &*it : nullptr;
}

std::string decompress_asset(const EmbeddedAsset& asset) {
  std::string out(asset.size, '\0');
  std::size_t written = out.size();
  const auto result = BrotliDecoderDecompress(asset.compressed.size(), asset.compressed.data(), &written,
                                              reinterpret_cast<std::uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || written != asset.size) {
    crash(fmt::format("embedded asset {} does not decompress to its {} bytes", asset.path, asset.size));
  }
  return out;
}

ServedAsset serve_asset(const EmbeddedAssetTable& table, std::string_view path) {
  const EmbeddedAsset* asset = find_asset(table, path);
  if (asset == nullptr) asset = &required(table, kPagePath);
  return ServedAsset{asset->path, content_type_for(asset->path), decompress_asset(*asset)};
}

std::string app_icon_png(const EmbeddedAssetTable& table) { return decompress_asset(required(table, kIconPath)); }

}  // namespace quorbin::host
