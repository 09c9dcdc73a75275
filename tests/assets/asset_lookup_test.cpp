// The lookup and fallback rules on a small table of our own.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <brotli/encode.h>

#include "host/assets/asset_table.hpp"
#include "util/crash.hpp"

namespace quorbin::host {
namespace {

std::vector<std::uint8_t> brotli(std::string_view text) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()));
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                    reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data()));
  out.resize(size);
  return out;
}

constexpr std::string_view kPage = "<!doctype html><title>t</title>";
constexpr std::string_view kScript = "export const a = 1;";
constexpr std::string_view kIcon = "\x89PNG not really";

struct SmallTable {
  std::vector<std::uint8_t> page = brotli(kPage), script = brotli(kScript), icon = brotli(kIcon);
  std::array<std::uint8_t, kDefaultWindowIconBytes> window_icon{};
  std::vector<EmbeddedAsset> assets{{"/assets/a.js", script, kScript.size()},
                                    {"/icon.png", icon, kIcon.size()},
                                    {"/index.html", page, kPage.size()}};
  EmbeddedAssetTable table() const { return {assets, {"'sha256-a'", "'sha256-b'"}, window_icon}; }
};

TEST(AssetLookup, FindsExactKeysOnly) {
  const SmallTable small;
  const auto table = small.table();
  for (std::string_view key : {"/assets/a.js", "/icon.png", "/index.html"}) {
    const EmbeddedAsset* found = find_asset(table, key);
    ASSERT_NE(found, nullptr) << key;
    EXPECT_EQ(found->path, key);
  }
  for (std::string_view miss : {"/assets/a.j", "/assets/a.jsx", "assets/a.js", "/assets/A.js", "/", "", "/index.html#x"}) {
    EXPECT_EQ(find_asset(table, miss), nullptr) << miss;
  }
}

TEST(AssetLookup, ServesAHitDecompressedWithItsTypeAndThePageForAMiss) {
  const SmallTable small;
  struct Case {
    std::string_view asked, answered, type, body;
  };
  for (const Case& c : {Case{"/assets/a.js", "/assets/a.js", "text/javascript; charset=utf-8", kScript},
                        Case{"/icon.png", "/icon.png", "image/png", kIcon},
                        Case{"/index.html", "/index.html", "text/html; charset=utf-8", kPage},
                        Case{"/favicon.ico", "/index.html", "text/html; charset=utf-8", kPage}}) {
    const ServedAsset served = serve_asset(small.table(), c.asked);
    EXPECT_EQ(served.path, c.answered) << c.asked;
    EXPECT_EQ(served.content_type, c.type) << c.asked;
    EXPECT_EQ(served.body, c.body) << c.asked;
  }
  EXPECT_EQ(app_icon_png(small.table()), kIcon);
}

TEST(AssetLookup, ATableWithoutThePageOrIconIsACrash) {
  SmallTable small;
  small.assets = {{"/assets/a.js", small.script, kScript.size()}};
  EXPECT_EQ(serve_asset(small.table(), "/assets/a.js").body, kScript);
  EXPECT_THROW(serve_asset(small.table(), "/nope"), Crash);
  EXPECT_THROW(app_icon_png(small.table()), Crash);
}

TEST(AssetLookup, BytesThatDoNotDecompressToTheirSizeAreACrash) {
  const SmallTable small;
  const std::vector<std::uint8_t> garbage{0xff, 0x00, 0x13, 0x37};
  EXPECT_THROW(decompress_asset({"/x.js", garbage, 4}), Crash);
  EXPECT_THROW(decompress_asset({"/x.js", small.script, kScript.size() + 1}), Crash);
  EXPECT_THROW(decompress_asset({"/x.js", small.script, kScript.size() - 1}), Crash);
  const std::span<const std::uint8_t> truncated(small.script.data(), small.script.size() - 1);
  EXPECT_THROW(decompress_asset({"/x.js", truncated, kScript.size()}), Crash);
}

}  // namespace
}  // namespace quorbin::host
