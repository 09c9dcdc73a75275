#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/assets/asset_table.hpp"
#include "host/assets/script_hash.hpp"

namespace quorbin::host {
namespace {

TEST(ScriptHash, IsTheQuotedBase64OfTheSha256Digest) {
  // SHA-256 test vectors of FIPS 180-2.
  EXPECT_EQ(script_hash(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(script_hash("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
}

TEST(ScriptHash, DiffersForAChangeOfOneByte) { EXPECT_NE(script_hash("export{};"), script_hash("export{} ")); }

// The key of the one module script that the page loads.
std::string main_module_key(const std::string& page) {
  const auto tag = page.find("<script type=\"module\"");
  const auto src = page.find("src=\"", tag) + 5;
  return page.substr(src, page.find('"', src) - src);
}

TEST(EmbeddedScriptHashes, AreThoseOfTheMainModuleThenOfTheOnDemandModule) {
  const EmbeddedAssetTable& table = embedded_asset_table();
  const std::string main = main_module_key(serve_asset(table, kPagePath).body);
  ASSERT_NE(find_asset(table, main), nullptr) << main;
  const auto other = std::ranges::find_if(table.assets, [&](const EmbeddedAsset& a) { return a.path.ends_with(".js") && a.path != main; });
  ASSERT_NE(other, table.assets.end());
  EXPECT_EQ(table.script_hashes[0], script_hash(serve_asset(table, main).body));
  EXPECT_EQ(table.script_hashes[1], script_hash(decompress_asset(*other)));
}

}  // namespace
}  // namespace quorbin::host
