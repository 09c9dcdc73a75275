#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "clipboard/preview.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

std::string repeat(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(TruncatePreview, CountsCharactersNotBytes) {
  const std::string ellipsis = "\u2026";
  EXPECT_EQ(truncate_preview(""), "");
  EXPECT_EQ(truncate_preview(repeat("a", 1024)), repeat("a", 1024));
  EXPECT_EQ(truncate_preview(repeat("a", 1025)), repeat("a", 1024) + ellipsis);
  EXPECT_EQ(truncate_preview(repeat("\u0416", 1024)), repeat("\u0416", 1024));
  auto cyrillic = truncate_preview(repeat("\u0416", 1025));  // 2050 bytes
  EXPECT_EQ(cyrillic, repeat("\u0416", 1024) + ellipsis);
  EXPECT_EQ(utf8::char_count(cyrillic), PREVIEW_MAX_CHARS + 1);
  EXPECT_EQ(truncate_preview(repeat("\U0001F600", 1030)), repeat("\U0001F600", 1024) + ellipsis);
}

TEST(StripHtmlTags, DropsTagsAndCollapsesWhiteSpace) {
  struct Case {
    std::string html, text;
  } cases[] = {
      {"a < b > d", "a d"},
      {"a<br>b", "ab"},
      {"Tom &amp; Jerry", "Tom &amp; Jerry"},
      {"abc<def ghi", "abc"},
      {"a>b", "ab"},
      {"  <p>\t x \n</p>  ", "x"},
      {"<script>var x = 1;</script>", "var x = 1;"},
      {"<b>\xD0\x96</b>\xE2\x80\x83<i>\xD0\x96</i>", "\xD0\x96 \xD0\x96"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(strip_html_tags(c.html), c.text) << c.html;
}

TEST(HtmlPreviewText, PlainFragment) {
  EXPECT_EQ(html_preview_text("<b>Hello</b>\r\n  <i>world</i>"), "Hello world");
  EXPECT_EQ(html_preview_text("<p>Tom &amp; Jerry</p>"), "Tom &amp; Jerry");
  EXPECT_EQ(html_preview_text("<b>a\xFF" "b</b>"), "a\uFFFD" "b");
  EXPECT_EQ(html_preview_text("<p>" + repeat("x", 2000) + "</p>"), repeat("x", 1024) + "\u2026");
}

// A fragment that still carries the clipboard header. Every offset value below is ten characters
// wide, so the header's length, and with it the offsets, do not depend on the values.
class HtmlHeader : public ::testing::Test {
 protected:
  const std::string body = "<html><body>Before<b>Cut \xC3\xA9</b>After</body></html>";
  const std::string whole = "Version:0.9 StartFragment:";

  static std::string document(std::string_view header_lines, std::string_view body) {
    return fmt::format("Version:0.9\r\n{}\r\n{}", header_lines, body);
  }
  // Where `needle` of the body lands in a document with `header_lines` of the given layout.
  std::size_t offset_of(std::string_view header_lines, std::string_view needle) const {
    return document(header_lines, body).size() - body.size() + body.find(needle);
  }
  std::string preview(std::string_view start_value, std::string_view end_value) const {
    return html_preview_text(document(fmt::format("StartFragment:{}\r\nEndFragment:{}", start_value, end_value), body));
  }

  const std::string layout = "StartFragment:0000000000\r\nEndFragment:0000000000";
  const std::size_t start = offset_of(layout, "<b>");
  const std::size_t end = offset_of(layout, "After");
};

TEST_F(HtmlHeader, OffsetsCutTheFragment) {
  EXPECT_EQ(preview(fmt::format("{:010}", start), fmt::format("{:010}", end)), "Cut \xC3\xA9");
  // Trimmed, with a plus sign, and ending at the next colon.
  EXPECT_EQ(preview(fmt::format(" +{:07} ", start), fmt::format("{:08}:x", end)), "Cut \xC3\xA9");
}

TEST_F(HtmlHeader, OffsetsThatDoNotFitFallBackToTheWholeText) {
  const std::size_t length = document(layout, body).size();
  const std::size_t inside_char = offset_of(layout, "\xC3\xA9") + 1;
  const std::pair<std::string, std::string> cases[] = {
      {fmt::format("{:010}", end), fmt::format("{:010}", start)},          // start after end
      {fmt::format("{:010}", start), fmt::format("{:010}", start)},        // empty range
      {fmt::format("{:010}", start), fmt::format("{:010}", length + 1)},   // past the end
      {fmt::format("{:010}", start), fmt::format("{:010}", inside_char)},  // inside a character
      {"abcdefghij", fmt::format("{:010}", end)},
      {"          ", fmt::format("{:010}", end)},
      {"+         ", fmt::format("{:010}", end)},
      {"99999999999999999999999", fmt::format("{:010}", end)},
  };
  for (const auto& [start_value, end_value] : cases) {
    EXPECT_TRUE(preview(start_value, end_value).starts_with(whole)) << start_value << " " << end_value;
  }
  EXPECT_TRUE(preview(fmt::format("{:010}", start), fmt::format("{:010}", length)).starts_with("Cut"));
}

TEST_F(HtmlHeader, OnlyTheFirstLineBeginningWithTheKeyCounts) {
  const std::string missing_end = "StartFragment:0000000000\r\nxEndFragment:0000000000";
  std::string text = document(fmt::format("StartFragment:{:010}\r\nxEndFragment:{:010}", offset_of(missing_end, "<b>"),
                                          offset_of(missing_end, "After")),
                              body);
  EXPECT_TRUE(html_preview_text(text).starts_with(whole));

  const std::string two_starts = "StartFragment:0000000000\r\nStartFragment:0000000000\r\nEndFragment:0000000000";
  text = document(fmt::format("StartFragment:{:010}\r\nStartFragment:0000000000\r\nEndFragment:{:010}",
                              offset_of(two_starts, "<b>"), offset_of(two_starts, "After")),
                  body);
  EXPECT_EQ(html_preview_text(text), "Cut \xC3\xA9");
}

TEST(RtfPreviewText, KeepsTextOutsideControlWords) {
  struct Case {
    std::string rtf, text;
  } cases[] = {
      // Destination groups are not skipped; the space that ends a control word is dropped.
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par World}", "Arial;HelloWorld"},
      {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par\r\nWorld}", "Arial;Hello World"},
      {"{\\rtf1 caf\\'e9}", "cafe9"},
      {"{\\*\\generator Riched20;}text", "Riched20;text"},
      {"}hidden{shown", "shown"},
      {"{\\b\xC3\xA9t\xC3\xA9}", "t\xC3\xA9"},
      {"{\\rtf1 a\xFF" "b}", "a\uFFFD" "b"},
      {"{\\rtf1   two  spaces  }", "two spaces"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rtf_preview_text(c.rtf), c.text) << c.rtf;
  EXPECT_EQ(rtf_preview_text("{\\rtf1 " + repeat("y", 1500) + "}"), repeat("y", 1024) + "\u2026");
}

}  // namespace
}  // namespace quorbin::clipboard
