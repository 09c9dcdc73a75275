#include "html/html_parse.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>

#include "case_names.hpp"
#include "clipboard/html_plain_text.hpp"
#include "html/crafted_html.hpp"
#include "html/html_attribute_filter.hpp"
#include "link_preview/link_metadata.hpp"
#include "link_preview/repeated_text.hpp"

namespace quorbin::html {
namespace {

using link_preview::testing::repeat;

class CraftedParse : public ::testing::TestWithParam<test::CraftedHtml> {};

// Every parse ends within its limits, whatever it was given: the arena never grows past its
// size, no element is placed deeper than the depth, and a parse that would pass them gives no
// tree at all.
TEST_P(CraftedParse, EndsWithinTheLimits) {
  const HtmlParseLimits limits;
  HtmlParse parse = parse_html(GetParam().html);
  EXPECT_EQ(parse.output() != nullptr, GetParam().parsed);
  EXPECT_LE(parse.arena_bytes(), limits.max_bytes);
  EXPECT_LE(parse.deepest(), limits.max_depth + 1);
}

INSTANTIATE_TEST_SUITE_P(Markup, CraftedParse, ::testing::ValuesIn(test::crafted_html()),
                         test::named_by([](const test::CraftedHtml& c) { return c.what; }));

TEST(HtmlParse, TheDepthLimitIsTheLastLevelParsed) {
  const HtmlParseLimits limits{.max_bytes = 64u << 20, .max_depth = 40, .max_foreign_depth = 4};
  // The document is depth 0, html 1 and body 2.
  EXPECT_NE(parse_html(repeat("<div>", 38), GUMBO_TAG_LAST, limits).output(), nullptr);
  EXPECT_EQ(parse_html(repeat("<div>", 39), GUMBO_TAG_LAST, limits).output(), nullptr);
  EXPECT_NE(parse_html("<svg>" + repeat("<g>", 3), GUMBO_TAG_LAST, limits).output(), nullptr);
  EXPECT_EQ(parse_html("<svg>" + repeat("<g>", 4), GUMBO_TAG_LAST, limits).output(), nullptr);
  // An HTML element inside a drawing starts the count again.
  EXPECT_NE(parse_html(repeat("<svg><g><g><foreignObject><div>", 6), GUMBO_TAG_LAST, limits).output(), nullptr);
}

TEST(HtmlParse, TheArenaRefusesToGrowPastItsSize) {
  const std::string table = "<table>" + repeat("<tr><td>1</td><td>two</td></tr>", 20'000) + "</table>";
  HtmlParse whole = parse_html(table);
  ASSERT_NE(whole.output(), nullptr);
  HtmlParse cut = parse_html(table, GUMBO_TAG_LAST, {.max_bytes = whole.arena_bytes() / 2});
  EXPECT_EQ(cut.output(), nullptr);
  EXPECT_LE(cut.arena_bytes(), whole.arena_bytes() / 2);
}

// What people copy stays far within the limits: a spreadsheet of four mebibytes, the largest HTML
// item a paste converts in one go, and a page with the nesting of a real one.
TEST(HtmlParse, CopiedSheetsAndPagesAreParsed) {
  std::string sheet = "<table>";
  while (sheet.size() < (4u << 20)) sheet += "<tr><td>2026-01-15</td><td>Tea</td><td>2</td><td>4.50</td></tr>";
  HtmlParse parsed_sheet = parse_html(sheet + "</table>");
  ASSERT_NE(parsed_sheet.output(), nullptr);
  EXPECT_LT(parsed_sheet.arena_bytes(), 160u << 20);
  const std::string page = repeat("<div class=a><section><article><ul><li><p>x <b>y</b> <a href=/>z</a></p>", 12) +
                           "<table><tr><td><div><span><em>deep</em></span></div></td></tr></table>";
  HtmlParse parsed_page = parse_html(page);
  ASSERT_NE(parsed_page.output(), nullptr);
  EXPECT_GT(parsed_page.deepest(), 60u);
}

// The depth of a thread's stack does not follow the depth of the markup: both readers run the
// deepest crafted markup on a stack of one mebibyte, what a Windows thread has by default.
TEST(HtmlParse, BothReadersRunOnAOneMebibyteStack) {
  const std::string html = "<svg>" + repeat("<div/>", 40'000) + repeat("<b>x", 30'000);
  std::string text;
  link_preview::LinkMetadata metadata;
  std::function<void()> work = [&] {
    text = clipboard::html_to_plain_text(html);
    metadata = link_preview::extract_link_metadata(html, *url::Url::parse("https://example.com/"));
  };
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, 1u << 20), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attributes, [](void* run) -> void* { (*static_cast<std::function<void()>*>(run))(); return nullptr; },
                &work),
            0);
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
  pthread_attr_destroy(&attributes);
  EXPECT_EQ(text, repeat("x", 30'000));
  EXPECT_EQ(metadata.title, std::nullopt);
  EXPECT_EQ(metadata.site_name, "example.com");
}

struct Filtered {
  std::string html;
  std::string expected;
};

class AttributeFilter : public ::testing::TestWithParam<Filtered> {};

TEST_P(AttributeFilter, KeepsWhatTheTreeAndTheReadersNeed) {
  EXPECT_EQ(html_without_unread_attributes(GetParam().html), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, AttributeFilter,
    ::testing::Values(
        Filtered{"<p class=\"a\" id=x>t</p>", "<p>t</p>"},
        Filtered{"<P CLASS='a'>t</P >", "<P>t</P>"},
        // "/>" closes only when it ends the tag; in an unquoted value the slash is the value's.
        Filtered{"<br/><div a=b/><div a/><div a='b'/>", "<br/><div><div/><div/>"},
        Filtered{"<input type=hidden value=x Type=text><INPUT TYPE=\"text\">", "<input type=hidden><INPUT TYPE=\"text\">"},
        Filtered{"<font color=red size=2 class=c>", "<font color size>"},
        Filtered{"<annotation-xml encoding=\"text/html\" definitionURL=u>", "<annotation-xml encoding=\"text/html\">"},
        Filtered{"<meta property=\"og:title\" content=\"a > b\" data-x=1><meta name=description content='<x>'>",
                 "<meta property=\"og:title\" content=\"a > b\"><meta name=description content='&lt;x>'>"},
        Filtered{"<isindex prompt=\"Find\" action=x>", "<isindex prompt=\"Find\">"},
        // End tags keep no attribute; doctypes, comments and text stay as they are.
        Filtered{"</div class=x>", "</div>"},
        Filtered{"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><!-- <p> -->a < b > c", "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><!-- <p> -->a < b > c"},
        // Markup inside a script: what looks like a tag running into other markup is text.
        Filtered{"<script>if (a<b) x();</script>", "<script>if (a&lt;b) x();</script>"},
        Filtered{"<script>s = '<a title=\"</script><p>'", "<script>s = '&lt;a title=\"</script><p>'"},
        // A tag the text ends inside is dropped, as the tokenizer drops it.
        Filtered{"a<div class=\"x", "a"},
        Filtered{"a<div", "a"}),
    test::named_by([](const Filtered& c) { return c.html; }));

}  // namespace
}  // namespace quorbin::html
