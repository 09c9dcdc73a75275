#include <gtest/gtest.h>

#include "util/uuid.hpp"

namespace quorbin::util {
namespace {

const Uuid kSample{{0x67, 0xe5, 0x50, 0x44, 0x10, 0xb1, 0x42, 0x6f, 0x92, 0x47, 0xbb, 0x68, 0x0e, 0x5f, 0xe0, 0xc8}};

TEST(Uuid, TextForms) {
  EXPECT_EQ(to_hyphenated(kSample), "67e55044-10b1-426f-9247-bb680e5fe0c8");
  EXPECT_EQ(to_simple(kSample), "67e5504410b1426f9247bb680e5fe0c8");
  EXPECT_EQ(to_hyphenated(Uuid{}), "00000000-0000-0000-0000-000000000000");
  EXPECT_TRUE(Uuid{}.is_nil());
  EXPECT_FALSE(kSample.is_nil());
}

TEST(Uuid, Version4FromRandomBytesKeepsAllButTheVersionAndVariantBits) {
  std::array<std::uint8_t, 16> ones;
  ones.fill(0xFF);
  EXPECT_EQ(to_hyphenated(uuid_v4_from_bytes(ones)), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  std::array<std::uint8_t, 16> zeros{};
  EXPECT_EQ(to_hyphenated(uuid_v4_from_bytes(zeros)), "00000000-0000-4000-8000-000000000000");
}

TEST(Uuid, ParsesEveryStandardFormInEitherCase) {
  const char* forms[] = {
      "67e55044-10b1-426f-9247-bb680e5fe0c8",
      "67E55044-10B1-426F-9247-BB680E5FE0C8",
      "67e5504410b1426f9247bb680e5fe0c8",
      "67E5504410B1426F9247BB680E5FE0C8",
      "{67e55044-10b1-426f-9247-bb680e5fe0c8}",
      "{67E55044-10b1-426F-9247-bb680e5fe0c8}",
      "urn:uuid:67e55044-10b1-426f-9247-bb680e5fe0c8",
      "URN:UUID:67E55044-10B1-426F-9247-BB680E5FE0C8",
  };
  for (const char* text : forms) {
    auto parsed = parse_uuid(text);
    ASSERT_TRUE(parsed) << text << ": " << parsed.error().message;
    EXPECT_EQ(*parsed, kSample) << text;
  }
}

TEST(Uuid, RefusalsSayWhatIsWrong) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "invalid length 0: expected 32 hex digits, 36 characters in the hyphenated form, 38 braced or 45 as a "
           "urn:uuid: name"},
      {"67e55044-10b1-426f-9247-bb680e5fe0c", "invalid length 35: expected 32 hex digits, 36 characters in the "
                                              "hyphenated form, 38 braced or 45 as a urn:uuid: name"},
      {"67e55044-10b1-426f-9247-bb680e5fe0cg", "invalid character 'g' at position 36: expected a hex digit"},
      {"x7e5504410b1426f9247bb680e5fe0c8", "invalid character 'x' at position 1: expected a hex digit"},
      {"67e5504410b1-426f-9247-bb680e5fe0c8", "invalid length 35: expected 32 hex digits, 36 characters in the "
                                              "hyphenated form, 38 braced or 45 as a urn:uuid: name"},
      {"67e550441-0b1-426f-9247-bb680e5fe0c8", "invalid group 1: expected 8 hex digits followed by a hyphen"},
      {"67e55044-10b1-426f-92470bb680e5fe0c8", "invalid group 4: expected 4 hex digits followed by a hyphen"},
      {"67e55044-10b1-426f-9247-bb680e5fe0-8", "invalid group 5: expected 12 hex digits followed by the end of the text"},
      {"{67e55044-10b1-426f-9247-bb680e5fe0zz}", "invalid character 'z' at position 36: expected a hex digit"},
      {"(67e55044-10b1-426f-9247-bb680e5fe0c8)", "invalid length 38: expected 32 hex digits, 36 characters in the "
                                                 "hyphenated form, 38 braced or 45 as a urn:uuid: name"},
      {"urn:uuid:67e5504410b1426f9247bb680e5fe0c8", "invalid length 41: expected 32 hex digits, 36 characters in "
                                                    "the hyphenated form, 38 braced or 45 as a urn:uuid: name"},
  };
  for (const auto& c : cases) {
    auto parsed = parse_uuid(c.text);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_EQ(parsed.error().message, c.message) << c.text;
  }
}

TEST(Uuid, HyphenatedTextReadsBack) {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 17 + 3);
  Uuid id = uuid_v4_from_bytes(bytes);
  EXPECT_EQ(parse_uuid(to_hyphenated(id)), id);
  EXPECT_EQ(parse_uuid(to_simple(id)), id);
}

}  // namespace
}  // namespace quorbin::util
