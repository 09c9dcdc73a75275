#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/assets/asset_table.hpp"
#include "host/assets/content_type.hpp"
#include "page_files.hpp"

namespace quorbin::host {
namespace {

std::vector<std::string> table_keys() {
  std::vector<std::string> keys;
  for (const EmbeddedAsset& asset : embedded_asset_table().assets) keys.emplace_back(asset.path);
  return keys;
}

TEST(EmbeddedTable, HoldsEveryFileOfTheBuildOutputByteForByte) {
  const auto files = testing::dist_files();
  ASSERT_FALSE(files.empty());
  std::vector<std::string> dist_keys;
  for (const auto& [key, bytes] : files) {
    dist_keys.push_back(key);
    const ServedAsset served = serve_asset(embedded_asset_table(), key);
    EXPECT_EQ(served.path, key);
    EXPECT_EQ(served.body, bytes) << key;
    EXPECT_EQ(served.content_type, content_type_for(key));
  }
  EXPECT_EQ(table_keys(), dist_keys);
}

TEST(EmbeddedTable, IsThePageIconOneStyleSheetAndTwoScripts) {
  const auto keys = table_keys();
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_TRUE(std::ranges::is_sorted(keys));
  EXPECT_EQ(std::ranges::count(keys, std::string(kPagePath)), 1);
  EXPECT_EQ(std::ranges::count(keys, std::string(kIconPath)), 1);
  auto under_assets_with = [&](std::string_view extension) {
    return std::ranges::count_if(keys, [&](const std::string& k) { return k.starts_with("/assets/") && k.ends_with(extension); });
  };
  EXPECT_EQ(under_assets_with(".css"), 1);
  EXPECT_EQ(under_assets_with(".js"), 2);
}

TEST(EmbeddedTable, StoresEachFileCompressed) {
  for (const EmbeddedAsset& asset : embedded_asset_table().assets) {
    EXPECT_FALSE(asset.compressed.empty()) << asset.path;
    // Text compresses well; the PNG is compressed already and may only keep its size.
    if (!asset.path.ends_with(".png")) {
      EXPECT_LT(asset.compressed.size(), asset.size) << asset.path;
    }
  }
}

TEST(EmbeddedTable, AnswersPathsItLacksWithThePage) {
  const std::string page = serve_asset(embedded_asset_table(), kPagePath).body;
  for (std::string_view path : {"/favicon.ico", "/nope", "/", "", "/assets/", "/index.html?window=settings",
                                "/INDEX.HTML", "/icon.png/", "index.html", "/w/main/index.html"}) {
    const ServedAsset served = serve_asset(embedded_asset_table(), path);
    EXPECT_EQ(served.path, kPagePath) << path;
    EXPECT_EQ(served.content_type, "text/html; charset=utf-8") << path;
    EXPECT_EQ(served.body, page) << path;
  }
}

TEST(EmbeddedTable, AppIconIsTheServedIconAndTheCommittedOne) {
  const std::string png = app_icon_png(embedded_asset_table());
  EXPECT_EQ(png, serve_asset(embedded_asset_table(), kIconPath).body);
  EXPECT_EQ(png, testing::read_file(std::filesystem::path(QUORBIN_UI_DIR) / "public" / "icon.png"));
}

}  // namespace
}  // namespace quorbin::host
