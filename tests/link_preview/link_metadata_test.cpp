#include <gtest/gtest.h>

#include <ostream>

#include "link_preview/link_metadata.hpp"
#include "link_preview/repeated_text.hpp"

namespace quorbin::link_preview {

void PrintTo(const LinkMetadata& m, std::ostream* os) {
  auto show = [os](const char* name, const std::optional<std::string>& v) {
    *os << name << "=" << (v ? "\"" + *v + "\"" : std::string("none")) << " ";
  };
  show("title", m.title);
  show("description", m.description);
  show("image_url", m.image_url);
  show("site_name", m.site_name);
}

namespace {

using testing::repeat;

struct Case {
  const char* what;
  std::string html;
  LinkMetadata expected;
  std::string page = "https://example.com/page";
};

TEST(ExtractLinkMetadata, EdgeCases) {
  const std::string a200 = repeat("a", 200), d400 = repeat("d", 400), smile200 = repeat("\U0001F600", 200);
  const Case cases[] = {
      {"the first title-like element wins, whichever key",
       R"(<meta name="twitter:title" content="B"><meta property="og:title" content="A">)",
       {.title = "B", .site_name = "example.com"}},
      {"keys are lower-cased", R"(<meta name="Description" content="Words">)",
       {.description = "Words", .site_name = "example.com"}},
      {"an empty content is skipped and a later element fills the field",
       R"(<meta name="description" content=""><meta name="description" content="X">)",
       {.description = "X", .site_name = "example.com"}},
      {"a present but empty property is the key", R"(<meta property="" name="description" content="X">)",
       {.site_name = "example.com"}},
      {"property wins over name", R"(<meta property="og:title" name="description" content="X">)",
       {.title = "X", .site_name = "example.com"}},
      {"no content attribute", R"(<meta property="og:title"><title>T</title>)", {.title = "T", .site_name = "example.com"}},
      {"a key with a suffix fills nothing", R"(<meta property="og:title:extra" content="X">)",
       {.site_name = "example.com"}},
      {"image references come back as written", R"(<meta property="og:image" content="/img/a.png?x=1&amp;y=2">)",
       {.image_url = "/img/a.png?x=1&y=2", .site_name = "example.com"}},
      {"og:image:url and twitter:image", R"(<meta property="og:image:url" content="u"><meta name="twitter:image" content="t">)",
       {.image_url = "u", .site_name = "example.com"}},
      {"descriptions from any of the three keys, first wins",
       R"(<meta name="twitter:description" content="tw"><meta property="og:description" content="og">)",
       {.description = "tw", .site_name = "example.com"}},
      {"a content of spaces stays, and the title element is not consulted",
       R"(<meta property="og:title" content="   "><title>Other</title>)", {.title = "   ", .site_name = "example.com"}},
      {"the title element trimmed", "<title> \n Word \t</title>", {.title = "Word", .site_name = "example.com"}},
      {"a title element of white space only", "<title> \u00a0 </title>", {.site_name = "example.com"}},
      {"only the first title element counts", "<title> </title><title>Second</title>", {.site_name = "example.com"}},
      {"character references in the title are decoded", "<title>A &amp; B&#33;</title>",
       {.title = "A & B!", .site_name = "example.com"}},
      {"meta elements count anywhere in the document",
       R"(<body><div><p>text</p><meta property="og:title" content="In body"></div></body>)",
       {.title = "In body", .site_name = "example.com"}},
      {"og:site_name wins over the host", R"(<meta property="og:site_name" content="Example Site">)",
       {.site_name = "Example Site"}, "https://www.example.com/"},
      {"www. is removed from the host", "", {.site_name = "example.com"}, "https://www.example.com/"},
      {"every leading www. goes", "", {.site_name = "example.com"}, "http://www.www.example.com/"},
      {"www. further in stays", "", {.site_name = "shop.www.example.com"}, "http://shop.www.example.com/"},
      {"a host that is only www. leaves an empty name", "", {.site_name = ""}, "http://www./"},
      {"an IPv6 host keeps its brackets", "", {.site_name = "[2001:db8::1]"}, "http://[2001:db8::1]/"},
      {"text that is no HTML", "{\"title\": \"json\"}", {.site_name = "example.com"}},
      {"a title of exactly 200 characters", "<title>" + a200 + "</title>", {.title = a200, .site_name = "example.com"}},
      {"a title of 201 characters", "<title>" + a200 + "b</title>",
       {.title = a200 + "\u2026", .site_name = "example.com"}},
      {"characters outside the BMP count as one", "<title>" + smile200 + "\U0001F600</title>",
       {.title = smile200 + "\u2026", .site_name = "example.com"}},
      {"a meta title is limited too", R"(<meta property="og:title" content=")" + a200 + R"(bc">)",
       {.title = a200 + "\u2026", .site_name = "example.com"}},
      {"a description of exactly 400 characters", R"(<meta name="description" content=")" + d400 + R"(">)",
       {.description = d400, .site_name = "example.com"}},
      {"a description of 401 characters", R"(<meta name="description" content=")" + d400 + R"(e">)",
       {.description = d400 + "\u2026", .site_name = "example.com"}},
      {"a meta element after a long body still counts",
       "<title>T</title><body>" + repeat("<div><p>comment</p></div>", 2000) + R"(<meta name="description" content="Late">)",
       {.title = "T", .description = "Late", .site_name = "example.com"}},
      {"a '>' inside a quoted value does not end the tag",
       R"(<meta name="description" content="a > b"><p>after</p>)", {.description = "a > b", .site_name = "example.com"}},
      {"a title element left open runs to the end of the page",
       R"(<meta name="description" content="D"><title>Open <b>to the end)",
       {.title = "Open <b>to the end", .description = "D", .site_name = "example.com"}},
      {"image references and site names are never shortened",
       R"(<meta property="og:image" content=")" + d400 + R"("><meta property="og:site_name" content=")" + d400 + R"(">)",
       {.image_url = d400, .site_name = d400}},
  };
  for (const Case& c : cases) {
    auto page = url::Url::parse(c.page);
    ASSERT_TRUE(page) << c.page;
    EXPECT_EQ(extract_link_metadata(c.html, *page), c.expected) << c.what;
  }
}

TEST(ExtractLinkMetadata, EmptyTextGivesOnlyTheSiteName) {
  auto page = url::Url::parse("https://news.example.org/a?b#c");
  EXPECT_EQ(extract_link_metadata("", *page), LinkMetadata{.site_name = "news.example.org"});
}

TEST(ExtractLinkMetadata, AMalformedPageIsReadTheWayABrowserReadsIt) {
  // Unclosed elements, a stray end tag, attributes without quotes and upper-case names.
  std::string html = R"(<HTML><HEAD><TITLE>Broken</TITLE></p><META NAME=description CONTENT=Unquoted>
                        <body><table><tr><td><meta property=og:image content=pic.png></table>)";
  auto page = url::Url::parse("https://example.com/");
  EXPECT_EQ(extract_link_metadata(html, *page), (LinkMetadata{.title = "Broken", .description = "Unquoted",
                                                              .image_url = "pic.png", .site_name = "example.com"}));
}

}  // namespace
}  // namespace quorbin::link_preview
