#include <gtest/gtest.h>

#include <fmt/format.h>

#include "link_preview/fetch_link_preview.hpp"
#include "link_preview/link_metadata.hpp"
#include "link_preview/repeated_text.hpp"
#include "util/html_parse_budget.hpp"

namespace quorbin::link_preview {
namespace {

using testing::repeat;
using util::affordable_length;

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

TEST(ParseBudget, RealPagesAreParsedWhole) {
  std::string page = real_page();
  ASSERT_GT(page.size(), 1'000'000u);
  EXPECT_EQ(affordable_length(page), page.size());
  auto url = url::Url::parse("https://example.com/");
  LinkMetadata metadata = extract_link_metadata(page, *url);
  EXPECT_EQ(metadata.title, "Before");
  EXPECT_EQ(metadata.description, "After");
}

TEST(ParseBudget, PathologicalPagesAreCutBeforeTheTagThatPassesTheBudget) {
  struct Case {
    const char* what;
    std::string body;
  };
  const Case cases[] = {
      {"deeply nested blocks", repeat("<div>", 200'000)},
      {"deeply nested inline elements", repeat("<span>", 170'000)},
      {"unclosed formatting elements", repeat("<b>", 300'000)},
      {"self-closed blocks (the slash means nothing in HTML)", repeat("<div/>", 170'000)},
      {"ignored end tags under blocks", repeat("<span><div></span>", 60'000)},
      {"formatting elements rebuilt in every paragraph",
       [] {
         std::string out;
         for (int i = 0; i < 5000; ++i) out += fmt::format("<b class=c{}>", i);
         return out + repeat("<p>x</p>", 100'000);
       }()},
      // Inside svg and math these are elements, not raw text: each stray end tag walks the stack.
      {"a style element inside svg full of nested elements and stray end tags",
       "<svg><style>" + repeat("<g>", 131'000) + repeat("</zz>", 131'000) + "</style></svg>"},
      {"a title element inside math full of nested elements and stray end tags",
       "<math><title>" + repeat("<mi>", 116'000) + repeat("</zz>", 116'000) + "</title></math>"},
      {"one tag with a hundred thousand attributes",
       [] {
         std::string out = "<a";
         for (int i = 0; i < 100'000; ++i) out += fmt::format(" x{}", i);
         return out + ">";
       }()},
  };
  auto url = url::Url::parse("https://example.com/");
  for (const Case& c : cases) {
    std::string page = kHead + c.body + R"(<meta property="og:description" content="After">)";
    std::size_t kept = affordable_length(page);
    EXPECT_GE(kept, kHead.size()) << c.what;
    EXPECT_LT(kept, page.size()) << c.what;
    LinkMetadata metadata = extract_link_metadata(page, *url);
    EXPECT_EQ(metadata.title, "Before") << c.what;
    EXPECT_EQ(metadata.description, std::nullopt) << c.what;
  }
}

TEST(ParseBudget, StrayEndTagsInsideSvgAndMathPayForWalkingTheForeignElements) {
  // Each stray end tag walks all the open foreign elements, comparing names at some hundred
  // nanoseconds a step, so the parsed prefix may hold no more than about a million such steps
  // (a tenth of a second); past that the page is cut.
  constexpr std::size_t kOpen = 1000;
  for (std::string_view root : {"svg", "math"}) {
    std::string page = fmt::format("<{}>", root) + repeat("<g>", kOpen) + repeat("</zz>", 200'000);
    ASSERT_LE(page.size(), PAGE_BODY_CAP);
    std::string_view kept = std::string_view(page).substr(0, affordable_length(page));
    std::size_t stray = 0;
    for (std::size_t at = kept.find("</zz>"); at != std::string_view::npos; at = kept.find("</zz>", at + 1)) ++stray;
    EXPECT_GT(stray, 0u) << root;
    EXPECT_LE(stray * kOpen, 1'000'000u) << root;
  }
}

TEST(ParseBudget, ThePrefixEndsAtTheStartOfATagAndGrowsWithTheBudget) {
  std::string page = repeat("<div>", 10'000);
  std::size_t small = affordable_length(page, 1'000'000);
  std::size_t large = affordable_length(page, 4'000'000);
  ASSERT_LT(large, page.size());
  EXPECT_EQ(small % 5, 0u);
  EXPECT_EQ(large % 5, 0u);
  // The work grows with the square of the nesting: four times the budget, twice the elements.
  EXPECT_NEAR(static_cast<double>(large) / static_cast<double>(small), 2.0, 0.05);
}

}  // namespace
}  // namespace quorbin::link_preview
