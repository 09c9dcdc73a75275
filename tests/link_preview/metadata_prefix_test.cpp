#include <gtest/gtest.h>

#include <string>

#include "link_preview/metadata_prefix.hpp"

namespace quorbin::link_preview {
namespace {

struct PrefixCase {
  const char* what;
  std::string html;
  // What the prefix must end with; empty: no prefix at all.
  std::string ends_with;
};

TEST(MetadataPrefixLength, EndsAfterTheLastMetaTagAndTitleEndTag) {
  const PrefixCase cases[] = {
      {"no meta or title tags", "<p>text</p>", ""},
      {"after the last meta tag", "<meta a=1><meta b=2><p>rest</p>", "<meta b=2>"},
      {"upper-case tag names", "<META NAME=x CONTENT=y><p>rest</p>", "<META NAME=x CONTENT=y>"},
      {"a quoted '>' stays inside the tag", "<meta content=\"a>b\" x='c>d'><p>rest</p>", "x='c>d'>"},
      {"other tags that begin like meta do not count", "<metadata><meta/><metas>", "<meta/>"},
      {"after the title end tag", "<title>T</title ><p>rest</p>", "</title >"},
      {"a title after the last end tag keeps the whole page", "<title>A</title><title>B<p>rest</p>",
       "<title>B<p>rest</p>"},
      {"a tag that never closes runs to the end", "<p>x</p><meta content=\"open", "<meta content=\"open"},
  };
  for (const PrefixCase& c : cases) {
    std::string_view prefix = std::string_view(c.html).substr(0, metadata_prefix_length(c.html));
    if (c.ends_with.empty()) {
      EXPECT_TRUE(prefix.empty()) << c.what;
    } else {
      EXPECT_TRUE(prefix.ends_with(c.ends_with)) << c.what << ": " << prefix;
    }
  }
}

}  // namespace
}  // namespace quorbin::link_preview
