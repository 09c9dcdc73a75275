#include <gtest/gtest.h>

#include <fmt/format.h>

#include "case_names.hpp"
#include "html/crafted_html.hpp"
#include "html/html_parse.hpp"
#include "link_preview/fetch_link_preview.hpp"
#include "link_preview/link_metadata.hpp"
#include "link_preview/repeated_text.hpp"

namespace quorbin::link_preview {
namespace {

using testing::repeat;

const std::string kHead = R"(<html><head><meta property="og:title" content="Before"></head><body>)";

// About a mebibyte of the markup real pages are made of, sloppy parts included: rows and cells
// without end tags, unclosed font elements inside closed cells, lists nested 20 deep, paragraphs
// without end tags, inline SVG icons with their own styles, comments and scripts full of tags.
std::string real_page() {
  std::string page = kHead;
  page += "<table>" + repeat("<tr><td><font color=red>cell<td>cell</td>", 4000) + "</table>";
  page += repeat("<ul><li>item", 20) + repeat("</ul>", 20);
  page += repeat("<p>para <b>bold</b> <a href='/x'>link</a>", 3000);
  page += repeat(R"(<svg viewBox="0 0 8 8"><style>.a{fill:#000}</style>)" + repeat(R"(<path d="M0 0h8v8z"/>)", 50) + "</svg>", 100);
  page += "<script>" + repeat("var s = '<div><span>'; if (a<b) x();", 3000) + "</script>";
  page += "<!-- " + repeat("<div>", 5000) + " -->";
  page += repeat("<div class=\"card\"><div class=\"body\"><span>text</span></div></div>", 8000);
  page += R"(<meta property="og:description" content="After"></body></html>)";
  return page;
}

TEST(CraftedPages, RealPagesAreParsedWhole) {
  std::string page = real_page();
  ASSERT_GT(page.size(), 1'000'000u);
  ASSERT_NE(html::parse_html(page).output(), nullptr);
  auto url = url::Url::parse("https://example.com/");
  LinkMetadata metadata = extract_link_metadata(page, *url);
  EXPECT_EQ(metadata.title, "Before");
  EXPECT_EQ(metadata.description, "After");
}

class CraftedPage : public ::testing::TestWithParam<test::CraftedHtml> {};

// A page past the parser's limits gives no metadata at all, as a page without any; within them,
// all of it.
TEST_P(CraftedPage, GivesAllOfItsMetadataOrNone) {
  std::string page = kHead + GetParam().html + R"(<meta property="og:description" content="After">)";
  ASSERT_LE(page.size(), PAGE_BODY_CAP);
  const html::HtmlParseLimits limits;
  html::HtmlParse parse = html::parse_html(page);
  EXPECT_LE(parse.arena_bytes(), limits.max_bytes);
  EXPECT_LE(parse.deepest(), limits.max_depth + 1);
  LinkMetadata metadata = extract_link_metadata(page, *url::Url::parse("https://www.example.com/"));
  LinkMetadata expected{.site_name = "example.com"};
  if (GetParam().parsed) {
    expected.title = "Before";
    expected.description = "After";
  }
  EXPECT_EQ(metadata, expected);
}

INSTANTIATE_TEST_SUITE_P(Markup, CraftedPage, ::testing::ValuesIn(test::crafted_html()),
                         quorbin::test::named_by([](const test::CraftedHtml& c) { return c.what; }));

}  // namespace
}  // namespace quorbin::link_preview
