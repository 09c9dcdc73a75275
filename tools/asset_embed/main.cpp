// quorbin_asset_embed DIST OUTPUT.cpp: compiles the page's build output into the embedded asset
// table. It refuses an output that is not the page's shape (index.html with its one module
// script, one other script, a 256-pixel RGBA icon.png), since the host relies on it.
// quorbin_asset_embed --desktop DIST OUTPUT.cpp: compiles the simulated desktop's page (desktop/)
// into host::desktop_page_assets(); it only needs an index.html.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "brotli_encode.hpp"
#include "dist_files.hpp"
#include "host/assets/asset_table.hpp"
#include "host/assets/script_hash.hpp"
#include "page_scripts.hpp"
#include "table_source.hpp"
#include "window_icon.hpp"

namespace quorbin::tools {
namespace {

const DistFile* find(const std::vector<DistFile>& files, std::string_view key) {
  for (const DistFile& file : files) {
    if (file.key == key) return &file;
  }
  return nullptr;
}

Result<std::vector<CompressedAsset>> compress_all(const std::vector<DistFile>& files) {
  std::vector<CompressedAsset> assets;
  for (const DistFile& file : files) {
    auto compressed = brotli_compress(file.bytes);
    if (!compressed) return std::unexpected(compressed.error().prefixed(file.key));
    assets.push_back({file.key, std::move(*compressed), file.bytes.size()});
  }
  return assets;
}

Result<TableContent> build_table(const std::vector<DistFile>& files) {
  const DistFile* page = find(files, host::kPagePath);
  const DistFile* icon = find(files, host::kIconPath);
  if (page == nullptr || icon == nullptr) return fail("the build output lacks {} or {}", host::kPagePath, host::kIconPath);
  auto scripts = find_page_scripts(page->bytes, files);
  if (!scripts) return std::unexpected(scripts.error());
  auto window_icon = default_window_icon(icon->bytes);
  if (!window_icon) return std::unexpected(window_icon.error());

  TableContent content;
  content.script_hashes = {host::script_hash(find(files, scripts->main_module)->bytes),
                           host::script_hash(find(files, scripts->on_demand_module)->bytes)};
  content.default_window_icon = std::move(*window_icon);
  auto assets = compress_all(files);
  if (!assets) return std::unexpected(assets.error());
  content.assets = std::move(*assets);
  return content;
}

Result<std::string> desktop_source(const std::vector<DistFile>& files) {
  if (find(files, host::kPagePath) == nullptr) return fail("the build output lacks {}", host::kPagePath);
  auto assets = compress_all(files);
  if (!assets) return std::unexpected(assets.error());
  return desktop_page_source(*assets);
}

// Through a temporary file, so an interrupted run leaves no half-written source behind.
Result<> write_source(const std::filesystem::path& output, const std::string& source) {
  const std::filesystem::path temporary = output.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << source;
    if (!out.flush()) return fail("cannot write {}", temporary.string());
  }
  std::error_code error;
  std::filesystem::rename(temporary, output, error);
  if (error) return fail("cannot replace {}: {}", output.string(), error.message());
  return {};
}

Result<std::string> page_source(const std::vector<DistFile>& files) {
  auto content = build_table(files);
  if (!content) return std::unexpected(content.error());
  return table_source(*content);
}

Result<> run(bool desktop, const std::filesystem::path& dist, const std::filesystem::path& output) {
  auto files = read_dist(dist);
  if (!files) return std::unexpected(files.error());
  auto source = desktop ? desktop_source(*files) : page_source(*files);
  if (!source) return std::unexpected(source.error());
  return write_source(output, *source);
}

}  // namespace
}  // namespace quorbin::tools

int main(int argc, char** argv) {
  const bool desktop = argc == 4 && std::string_view(argv[1]) == "--desktop";
  if (argc != 3 && !desktop) {
    fmt::print(stderr, "usage: quorbin_asset_embed [--desktop] DIST OUTPUT.cpp\n");
    return 2;
  }
  auto done = quorbin::tools::run(desktop, argv[argc - 2], argv[argc - 1]);
  if (!done) {
    fmt::print(stderr, "quorbin_asset_embed: {}\n", done.error().message);
    return 1;
  }
  return 0;
}
