#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/base64.hpp"

namespace quorbin::base64 {
namespace {

std::vector<std::uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesWithPaddingAndDecodesBack) {
  struct Case {
    std::string plain, encoded;
  } cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xFB\xFF\x00", 3), "+/8A"},
      {"\xFF", "/w=="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(encode(c.plain), c.encoded);
    EXPECT_EQ(encode(std::span<const std::uint8_t>(bytes_of(c.plain))), c.encoded);
    std::string appended = "text:";
    encode_into(appended, bytes_of(c.plain));
    EXPECT_EQ(appended, "text:" + c.encoded);
    auto decoded = decode(c.encoded);
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(*decoded, bytes_of(c.plain));
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(i));
  for (std::size_t len = 0; len <= all.size(); len += 37) {
    std::span<const std::uint8_t> part(all.data(), len);
    auto text = encode(part);
    EXPECT_EQ(text.size() % 4, 0u);
    auto back = decode(text);
    ASSERT_TRUE(back) << back.error().message;
    EXPECT_EQ(*back, std::vector<std::uint8_t>(part.begin(), part.end()));
  }
}

TEST(Base64, StrictDecodingNamesTheFault) {
  struct Case {
    std::string text, error;
  } cases[] = {
      // Padding is required and must be canonical.
      {"Zg", "Invalid padding"},
      {"Zg=", "Invalid padding"},
      {"Zm8", "Invalid padding"},
      {"Zm9vYg", "Invalid padding"},
      {"Zm9v=", "Invalid symbol 61, offset 4."},
      {"Zg===", "Invalid symbol 61, offset 2."},
      {"Zg==Zg==", "Invalid symbol 61, offset 2."},
      {"Z===", "Invalid symbol 61, offset 1."},
      {"====", "Invalid symbol 61, offset 0."},
      {"Zm=v", "Invalid symbol 61, offset 2."},
      // One symbol alone cannot carry a byte.
      {"Z", "Invalid input length: 1"},
      {"Zm9vY", "Invalid input length: 5"},
      // Outside the alphabet, white space and line breaks included.
      {"Zm9v\n", "Invalid symbol 10, offset 4."},
      {"Zm9v\nYmFy", "Invalid symbol 10, offset 4."},
      {"Zm 9v", "Invalid symbol 32, offset 2."},
      {"Zm9-", "Invalid symbol 45, offset 3."},
      {"Zm9_YmFy", "Invalid symbol 95, offset 3."},
      {"Zg==\r\n", "Invalid symbol 61, offset 2."},
      {std::string("Zm9\xC3", 4), "Invalid symbol 195, offset 3."},
      // Bits beyond the data in the last symbol must be zero.
      {"Zh==", "Invalid last symbol 104, offset 1."},
      {"/x==", "Invalid last symbol 120, offset 1."},
      {"Zm9=", "Invalid last symbol 57, offset 2."},
      {"Zm9vYmF=", "Invalid last symbol 70, offset 6."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto decoded = decode(c.text);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().message, c.error);
  }
}

}  // namespace
}  // namespace quorbin::base64
