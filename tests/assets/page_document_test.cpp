// The served page's document, in the order the web view needs it.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "host/assets/asset_table.hpp"

namespace quorbin::host {
namespace {

const std::string& page() {
  static const std::string body = serve_asset(embedded_asset_table(), kPagePath).body;
  return body;
}

TEST(PageDocument, HasItsPartsInOrder) {
  const std::vector<std::regex> parts{
      std::regex(R"(<html lang="en">)"),
      std::regex(R"(<meta charset="UTF-8")", std::regex::icase),
      std::regex(R"(<meta name="viewport" content="width=device-width, initial-scale=1\.0")"),
      std::regex(R"(<link rel="icon" type="image/png" href="/icon\.png")"),
      std::regex(R"(<title>Quorbin</title>)"),
      std::regex(R"(<script>[^<]*localStorage\.getItem\("quorbin\.theme"\))"),
      std::regex(R"(<script type="module" crossorigin src="/assets/[^"]+\.js"></script>)"),
      std::regex(R"(<link rel="stylesheet" crossorigin href="/assets/[^"]+\.css">)"),
      std::regex(R"(</head>\s*<body>\s*<div id="root"></div>\s*</body>)"),
  };
  std::size_t from = 0;
  for (const std::regex& part : parts) {
    std::smatch match;
    const std::string rest = page().substr(from);
    ASSERT_TRUE(std::regex_search(rest, match, part)) << "missing after offset " << from << ": part " << (&part - parts.data());
    from += static_cast<std::size_t>(match.position(0) + match.length(0));
  }
}

TEST(PageDocument, LoadsExactlyOneScriptModuleAndOneStyleSheet) {
  auto count = [](const std::string& pattern) {
    const std::regex re(pattern);
    return std::distance(std::sregex_iterator(page().begin(), page().end(), re), std::sregex_iterator());
  };
  EXPECT_EQ(count(R"(<script type="module")"), 1);
  EXPECT_EQ(count(R"(<script>)"), 1);
  EXPECT_EQ(count(R"(rel="stylesheet")"), 1);
  EXPECT_EQ(count(R"(rel="modulepreload")"), 0);
}

}  // namespace
}  // namespace quorbin::host
