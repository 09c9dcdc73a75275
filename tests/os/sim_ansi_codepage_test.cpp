#include <gtest/gtest.h>

#include <set>

#include "os/sim/ansi_codepage.hpp"

namespace quorbin::os::sim {
namespace {

TEST(SimAnsiCodePage, EveryByteRoundTripsThroughItsOwnCharacter) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::u16string text = utf16_from_ansi(all);
  ASSERT_EQ(text.size(), 256u);
  EXPECT_EQ(std::set<char16_t>(text.begin(), text.end()).size(), 256u);  // no two bytes share one
  bool replaced = true;
  EXPECT_EQ(ansi_from_utf16(text, '?', &replaced), all);
  EXPECT_FALSE(replaced);
}

TEST(SimAnsiCodePage, MissingCharactersBecomeTheReplacement) {
  bool replaced = false;
  // A letter with a foreign accent, and each half of an astral character.
  EXPECT_EQ(ansi_from_utf16(u"A\u0100\U0001F600", '*', &replaced), "A***");
  EXPECT_TRUE(replaced);
  EXPECT_EQ(ansi_from_utf16(u"\u20AC"), "\x80");
}

}  // namespace
}  // namespace quorbin::os::sim
