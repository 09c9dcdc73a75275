#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "util/json_writer.hpp"
#include "util/utf8.hpp"

namespace quorbin::json {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

TEST(JsonWriter, EscapesExactlyWhatJsonRequires) {
  const char* short_escapes[] = {"\\b", "\\f", "\\n", "\\r", "\\t"};
  const char short_chars[] = {'\b', '\f', '\n', '\r', '\t'};
  for (int c = 0; c < 0x20; ++c) {
    std::string expected = fmt::format("\"\\u{:04x}\"", c);
    for (int i = 0; i < 5; ++i) {
      if (short_chars[i] == c) expected = fmt::format("\"{}\"", short_escapes[i]);
    }
    EXPECT_EQ(quote(std::string(1, static_cast<char>(c))), expected) << c;
  }
  EXPECT_EQ(quote("\x1f"), "\"\\u001f\"");  // lower-case hex
  EXPECT_EQ(quote("say \"hi\" \\ now"), R"("say \"hi\" \\ now")");
  EXPECT_EQ(quote("a/b</script>"), "\"a/b</script>\"");           // no solidus escape
  EXPECT_EQ(quote("\x7f"), "\"\x7f\"");                             // DEL is no control character here
  EXPECT_EQ(quote("gr\u00fc\u00df \u4e2d \U0001F600 \u2028"), "\"gr\u00fc\u00df \u4e2d \U0001F600 \u2028\"");
}

TEST(JsonWriter, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  std::string written;
  ASSERT_NO_THROW(written = write_compact(json{{"k", "a\xff" "b\xc3"}}));
  EXPECT_TRUE(utf8::is_valid(written));
  EXPECT_EQ(written, "{\"k\":\"a\uFFFD" "b\uFFFD\"}");
  ASSERT_NO_THROW(written = write_pretty(ordered_json{{"\xe2\x82", 1}}));
  EXPECT_EQ(written, "{\n  \"\uFFFD\": 1\n}");
}

TEST(JsonWriter, PrettyFormIndentsTwoSpacesAndWritesEmptyContainersAsTwoBrackets) {
  ordered_json doc;
  doc["version"] = 1;
  doc["scope"] = ordered_json{{"settings", true}, {"cards", false}};
  doc["items"] = ordered_json::array({ordered_json{{"id", "x"}, {"tags", ordered_json::array()}}, nullptr});
  doc["shortcuts"] = ordered_json::object();
  doc["empty"] = ordered_json::array();
  EXPECT_EQ(write_pretty(doc),
            "{\n"
            "  \"version\": 1,\n"
            "  \"scope\": {\n"
            "    \"settings\": true,\n"
            "    \"cards\": false\n"
            "  },\n"
            "  \"items\": [\n"
            "    {\n"
            "      \"id\": \"x\",\n"
            "      \"tags\": []\n"
            "    },\n"
            "    null\n"
            "  ],\n"
            "  \"shortcuts\": {},\n"
            "  \"empty\": []\n"
            "}");
  EXPECT_EQ(write_pretty(ordered_json::object()), "{}");
  EXPECT_EQ(write_pretty(json::array()), "[]");
}

TEST(JsonWriter, CompactFormHasNoWhiteSpace) {
  ordered_json doc;
  doc["credentials"] = ordered_json::array({ordered_json{{"id", "a b"}, {"label", nullptr}}});
  doc["cards"] = ordered_json::array();
  EXPECT_EQ(write_compact(doc), R"({"credentials":[{"id":"a b","label":null}],"cards":[]})");
}

TEST(JsonWriter, RecordsKeepTheirOrderAndGenericObjectsSortKeysByByte) {
  json generic = {{"b", 1}, {"a", 2}, {"B", 3}, {"\u00e9", 4}, {"aa", 5}, {"", 6}};
  EXPECT_EQ(write_compact(generic), "{\"\":6,\"B\":3,\"a\":2,\"aa\":5,\"b\":1,\"\u00e9\":4}");
  ordered_json record;
  record["zeta"] = 1;
  record["alpha"] = generic;  // a generic value inside a record keeps its own order
  record["mid"] = 2;
  EXPECT_EQ(write_compact(record), "{\"zeta\":1,\"alpha\":{\"\":6,\"B\":3,\"a\":2,\"aa\":5,\"b\":1,\"\u00e9\":4},\"mid\":2}");
}

TEST(JsonWriter, IntegersAreDecimalAndDoublesTheShortestTextThatReadsBack) {
  EXPECT_EQ(write_compact(json::array({0, 42, -7, std::numeric_limits<std::uint64_t>::max(),
                                       std::numeric_limits<std::int64_t>::min()})),
            "[0,42,-7,18446744073709551615,-9223372036854775808]");
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0.1, "0.1"},
               {2.5, "2.5"},
               {100.0, "100.0"},
               {1.0 / 3, "0.3333333333333333"},
               {-0.0, "-0.0"},
               {5e-324, "5e-324"},
               {1e100, "1e+100"},
               {std::numeric_limits<double>::max(), "1.7976931348623157e+308"}};
  for (const auto& c : cases) {
    std::string text = write_compact(json(c.value));
    EXPECT_EQ(text, c.text);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, c.value) << text;
    EXPECT_EQ(std::signbit(back), std::signbit(c.value)) << text;
  }
}

TEST(JsonWriter, NothingFollowsTheValue) {
  EXPECT_EQ(write_pretty(json{{"a", json::array({1})}}).back(), '}');
  EXPECT_EQ(write_compact(json("x")), "\"x\"");
}

}  // namespace
}  // namespace quorbin::json
