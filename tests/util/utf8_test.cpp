#include <gtest/gtest.h>

#include "util/utf8.hpp"

namespace quorbin::utf8 {
namespace {

TEST(Utf8, DecodeLossyReplacesEachMaximalInvalidSubpart) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"a\xFF" "b", "a\uFFFD" "b"},
      {"\xE2\x82", "\uFFFD"},                   // truncated three-byte sequence: one replacement
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},   // an encoded surrogate is three bad bytes
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // U+1F600 stays
      {"\xC0\xAF", "\uFFFD\uFFFD"},              // overlong
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode_lossy(c.in), c.out) << c.in;
    EXPECT_TRUE(is_valid(decode_lossy(c.in)));
  }
  EXPECT_FALSE(is_valid("\xED\xA0\x80"));
}

TEST(Utf8, TrimAndCollapseUseUnicodeWhiteSpace) {
  EXPECT_EQ(trim("\u3000\t 42 \n\u00A0"), "42");
  EXPECT_EQ(trim(" \u200B "), "\u200B");  // zero width space is not White_Space
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(collapse_white_space("  Hello\r\n  world\u2003 "), "Hello world");
  EXPECT_EQ(collapse_white_space(""), "");
}

TEST(Utf8, NextStopsAtTheEndOfItsInput) {
  // Each text is a view that stops inside a character whose remaining bytes follow in memory.
  struct Case {
    std::string_view text;
    char32_t first;
    std::size_t moved;
  } cases[] = {
      {std::string_view("\xF0\x9F\x98\x80", 1), kReplacement, 1},
      {std::string_view("\xF0\x9F\x98\x80", 3), kReplacement, 3},
      {std::string_view("\xE2\x82\xAC", 2), kReplacement, 2},
      {std::string_view("\xC3\xA9", 1), kReplacement, 1},
      {std::string_view("\xFF" "a"), kReplacement, 1},
      {std::string_view("\xF0\x9F\x98\x80"), U'\U0001F600', 4},
  };
  for (const auto& c : cases) {
    std::size_t pos = 0;
    EXPECT_EQ(next(c.text, pos), c.first) << c.text.size();
    EXPECT_EQ(pos, c.moved) << c.text.size();
  }
  EXPECT_EQ(collapse_white_space(std::string_view("a \xF0\x9F\x98\x80", 3)), "a \xF0");
}

TEST(Utf8, Utf16RoundTripAndLoneSurrogates) {
  std::string text = "A\u00E9\u4E2D\U0001F600";
  EXPECT_EQ(from_utf16_lossy(to_utf16(text)), text);
  EXPECT_EQ(to_utf16("\U0001F600").size(), 2u);
  std::u16string lone{u'a', char16_t(0xD800), u'b'};
  EXPECT_EQ(from_utf16_lossy(lone), "a\uFFFD" "b");
  EXPECT_EQ(char_count("\u0416\u0416x"), 3u);
}

// The units themselves, in runs of ASCII and of longer sequences, and with bytes that are not
// UTF-8, each maximal invalid subpart one U+FFFD.
TEST(Utf8, ToUtf16GivesEachCharactersUnits) {
  struct Case {
    std::string_view text;
    std::u16string units;
  };
  const Case cases[] = {
      {"", u""},
      {"plain ascii", u"plain ascii"},
      {"\xD1\x91\xD0\xB6ik \xE2\x80\x94 x", u"\u0451\u0436ik \u2014 x"},
      {"ab\xF0\x9F\x98\x80", u"ab\xD83D\xDE00"},
      {"\xF0\x9F\x98\x80z", u"\xD83D\xDE00z"},
      {"a\xFF" "b\xE2\x80", u"a\uFFFD" u"b\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_utf16(c.text), c.units) << c.text;
}

}  // namespace
}  // namespace quorbin::utf8
