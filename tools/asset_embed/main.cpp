// quorbin_asset_embed DIST OUTPUT.cpp: compiles the page's build output into the embedded asset
// table. It refuses an output that is not the page's shape (index.html with its one module
// script, one other script, a 256-pixel RGBA icon.png), since the host relies on it.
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
  for (const DistFile& file : files) {
    auto compressed = brotli_compress(file.bytes);
    if (!compressed) return std::unexpected(compressed.error().prefixed(file.key));
    content.assets.push_back({file.key, std::move(*compressed), file.bytes.size()});
  }
  return content;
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

Result<> run(const std::filesystem::path& dist, const std::filesystem::path& output) {
  auto files = read_dist(dist);
  if (!files) return std::unexpected(files.error());
  auto content = build_table(*files);
  if (!content) return std::unexpected(content.error());
  return write_source(output, table_source(*content));
}

}  // namespace
}  // namespace quorbin::tools

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: quorbin_asset_embed DIST OUTPUT.cpp\n");
    return 2;
  }
  auto done = quorbin::tools::run(argv[1], argv[2]);
  if (!done) {
    fmt::print(stderr, "quorbin_asset_embed: {}\n", done.error().message);
    return 1;
  }
  return 0;
}
