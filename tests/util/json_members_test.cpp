#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "util/json_members.hpp"
#include "util/json_reader.hpp"

namespace quorbin::json {
namespace {

std::optional<std::string_view> found(const Members& members, std::string_view key) {
  auto value = members.find(key);
  EXPECT_TRUE(value) << key << ": " << value.error().message;
  return value ? *value : std::nullopt;
}

TEST(JsonMembers, EachValueIsKeptAsItsTextWithoutTheWhiteSpaceAround) {
  const std::string body = " {\"id\" :\t\"a,b\" , \"rects\":[ {\"x\":1} ,[2]],\"n\":-1.5e3,\"none\":null}\n";
  auto members = Members::read(body);
  ASSERT_TRUE(members) << members.error().message;
  EXPECT_EQ(found(*members, "id"), "\"a,b\"");
  EXPECT_EQ(found(*members, "rects"), "[ {\"x\":1} ,[2]]");
  EXPECT_EQ(found(*members, "n"), "-1.5e3");
  EXPECT_EQ(found(*members, "none"), "null");
  EXPECT_EQ(found(*members, "absent"), std::nullopt);
  EXPECT_EQ(found(*members, "ID"), std::nullopt);
}

TEST(JsonMembers, AKeyGivenTwiceIsRefusedWhenItIsRead) {
  // The second "ids" is spelt with an escape: the same key all the same.
  auto members = Members::read(R"({"ids":["a"],"days":1,"\u0069ds":["b"],"x":{"ids":1,"ids":2}})");
  ASSERT_TRUE(members) << members.error().message;
  EXPECT_EQ(members->find("ids").error().message, "duplicate field `ids`");
  EXPECT_EQ(found(*members, "days"), "1");
  // Inside a value, keys are the reader of that value's business.
  EXPECT_EQ(found(*members, "x"), R"({"ids":1,"ids":2})");
}

TEST(JsonMembers, AnythingButOneObjectIsRefusedWithItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "EOF while parsing a value at line 1 column 0"},
      {"[1]", "invalid type: sequence, expected an object at line 1 column 1"},
      {"{\"a\":1} {}", "trailing characters at line 1 column 9"},
      {"{\"a\":1,}", "trailing comma at line 1 column 8"},
      {"{\"a\" 1}", "expected `:` at line 1 column 6"},
      {"{\"a\":[1}", "expected `,` or `]` at line 1 column 8"},
      {"{\"a\":tru}", "invalid literal at line 1 column 9"},
  };
  for (const auto& [text, refusal] : cases) {
    auto members = Members::read(text);
    ASSERT_FALSE(members) << text;
    EXPECT_EQ(members.error().message, refusal) << text;
  }
}

std::string document_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Taking members apart must accept and refuse exactly the object documents that reading the
// whole document does.
TEST(JsonMembers, AgreesWithTheWholeReaderOnEveryObjectOfTheTestSuite) {
  std::filesystem::path dir = std::filesystem::path(QUORBIN_SHARED_DIR) / "testdata" / "jsontestsuite";
  int compared = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json" || name.starts_with("i_")) continue;
    std::string text = document_text(entry.path());
    auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos || text[start] != '{') continue;
    EXPECT_EQ(Members::read(text).has_value(), read<nlohmann::json>(text).has_value()) << name;
    ++compared;
  }
  EXPECT_GT(compared, 40);
}

}  // namespace
}  // namespace quorbin::json
