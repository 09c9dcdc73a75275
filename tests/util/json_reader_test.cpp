#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/json_reader.hpp"

namespace quorbin::json {
namespace {

// Small records shaped like the program's own, so that every kind and both record forms are
// exercised.
struct Scope {
  bool settings, shortcuts, history, pinned, trash, accounts, cards;
};
constexpr auto json_record(Tag<Scope>) {
  return record("BackupScope", required("settings", &Scope::settings), required("shortcuts", &Scope::shortcuts),
                required("history", &Scope::history), required("pinned", &Scope::pinned), required("trash", &Scope::trash),
                required("accounts", &Scope::accounts), required("cards", &Scope::cards));
}

struct Login {
  std::string login;
  std::optional<std::string> label;
  std::string password_enc_b64;
};
constexpr auto json_record(Tag<Login>) {
  return record("CredentialPayload", required("login", &Login::login), optional("label", &Login::label),
                required("password_enc_b64", &Login::password_enc_b64));
}

struct Settings {
  std::optional<std::uint32_t> days;
  std::optional<std::uint8_t> mode;
  std::optional<bool> on;
};
constexpr auto json_record(Tag<Settings>) {
  return record("ImportedSettings", optional("historyRetentionDays", &Settings::days),
                optional("pasteMode", &Settings::mode), optional("monitoringEnabled", &Settings::on));
}

struct Row {
  std::string id;
  std::optional<std::string> preview;
  bool pinned;
  std::int64_t size;
};
constexpr auto json_record(Tag<Row>) {
  return record("BackupItemRow", required("id", &Row::id), optional("text_preview", &Row::preview),
                required("is_pinned", &Row::pinned), required("byte_size", &Row::size));
}

// A stand-in for a strict decoder of a text field (the backup's base64 data plugs in the same way).
Result<std::vector<std::uint8_t>> decode_hex(std::string_view text) {
  if (text.size() % 2 != 0) return fail("Invalid hex length: {}", text.size());
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return fail("Invalid hex symbol at offset {}", hi < 0 ? i : i + 1);
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
  return out;
}

struct Doc {
  std::uint32_t version;
  std::optional<Settings> settings;
  std::optional<std::map<std::string, std::string>> shortcuts;
  std::optional<nlohmann::json> page;
  std::optional<std::vector<Row>> items;
  std::optional<Scope> scope;
  std::optional<std::vector<std::uint8_t>> data;
};
constexpr auto json_record(Tag<Doc>) {
  return record("ImportedBackup", required("version", &Doc::version), optional("settings", &Doc::settings),
                optional("shortcuts", &Doc::shortcuts), optional("frontendSettings", &Doc::page),
                optional("items", &Doc::items), optional("scope", &Doc::scope),
                optional("data", &Doc::data, from_text(&decode_hex)));
}

std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReader, RefusalsSayWhatAndWhere) {
  struct Case {
    std::string input;
    std::string error;
  } cases[] = {
      // The document as a whole.
      {"", "EOF while parsing a value at line 1 column 0"},
      {"  \n ", "EOF while parsing a value at line 2 column 1"},
      {"\xEF\xBB\xBF{\"version\":1}", "expected value at line 1 column 1"},
      {"{\"version\":1} x", "trailing characters at line 1 column 15"},
      {"{\"version\":1}{}", "trailing characters at line 1 column 14"},
      {"{\"version\":1}\n\n,", "trailing characters at line 3 column 1"},
      {"\"x\"", "invalid type: string \"x\", expected struct ImportedBackup at line 1 column 3"},
      {"null", "invalid type: null, expected struct ImportedBackup at line 1 column 4"},
      {"[]", "invalid length 0, expected struct ImportedBackup with 7 elements at line 1 column 2"},
      // Record members.
      {"{}", "missing field `version` at line 1 column 2"},
      {"{\"settings\":{},\n\"items\":null\n}", "missing field `version` at line 3 column 1"},
      {"{\"version\":1,\"version\":1}", "duplicate field `version` at line 1 column 22"},
      {"{\"version\":1,\"items\":[],\"items\":[]}", "duplicate field `items` at line 1 column 31"},
      {"{\"Version\":1}", "missing field `version` at line 1 column 13"},
      // Integers.
      {"{\"version\":\"1\"}", "invalid type: string \"1\", expected u32 at line 1 column 14"},
      {"{\"version\":-1}", "invalid value: integer `-1`, expected u32 at line 1 column 13"},
      {"{\"version\":2.5}", "invalid type: floating point `2.5`, expected u32 at line 1 column 14"},
      {"{\"version\":1e2}", "invalid type: floating point `1e2`, expected u32 at line 1 column 14"},
      {"{\"version\":4294967296}", "invalid value: integer `4294967296`, expected u32 at line 1 column 21"},
      {"{\"version\":123456789012345678901234567890}",
       "invalid value: integer `123456789012345678901234567890`, expected u32 at line 1 column 41"},
      {"{\"version\":null}", "invalid type: null, expected u32 at line 1 column 15"},
      {"{\"version\":true}", "invalid type: boolean `true`, expected u32 at line 1 column 15"},
      {"{\"version\":[1]}", "invalid type: sequence, expected u32 at line 1 column 12"},
      {"{\"version\":1,\"settings\":{\"pasteMode\":256}}",
       "invalid value: integer `256`, expected u8 at line 1 column 40"},
      {"{\"version\":1,\"settings\":{\"historyRetentionDays\":\"30\"}}",
       "invalid type: string \"30\", expected u32 at line 1 column 52"},
      // Nested records, lists and maps.
      {"{\"version\":1,\"settings\":7}", "invalid type: integer `7`, expected struct ImportedSettings at line 1 column 25"},
      {"{\"version\":1,\"items\":{}}", "invalid type: map, expected a sequence at line 1 column 22"},
      {"{\"version\":1,\"items\":[{\"id\":\"a\",\"is_pinned\":true}]}",
       "missing field `byte_size` at line 1 column 49"},
      {"{\"version\":1,\"items\":[{\"id\":\"a\",\"is_pinned\":1,\"byte_size\":0}]}",
       "invalid type: integer `1`, expected a boolean at line 1 column 45"},
      {"{\"version\":1,\"items\":[{\"id\":null,\"is_pinned\":true,\"byte_size\":0}]}",
       "invalid type: null, expected a string at line 1 column 32"},
      {"{\"version\":1,\"shortcuts\":{\"dock.toggle\":5}}",
       "invalid type: integer `5`, expected a string at line 1 column 41"},
      {"{\"version\":1,\"shortcuts\":[\"a\"]}", "invalid type: sequence, expected a map at line 1 column 26"},
      {"{\"version\":1,\"scope\":[true,true]}",
       "invalid length 2, expected struct BackupScope with 7 elements at line 1 column 32"},
      {"{\"version\":1,\"scope\":[true,true,true,true,true,true,true,{\"x\":[]}]}",
       "invalid length 8, expected struct BackupScope with 7 elements at line 1 column 66"},
      {"{\"version\":1,\"scope\":{\"cards\":true,\"extra\":[1,{}]}}",
       "missing field `settings` at line 1 column 50"},
      // A field's own decoder.
      {"{\"version\":1,\"data\":\"0g\"}", "Invalid hex symbol at offset 1 at line 1 column 24"},
      {"{\"version\":1,\"data\":\"abc\"}", "Invalid hex length: 3 at line 1 column 25"},
      {"{\"version\":1,\"data\":12}", "invalid type: integer `12`, expected a string at line 1 column 22"},
      // Syntax, in declared and in skipped values alike.
      {"{\"version\":1", "EOF while parsing an object at line 1 column 12"},
      {"{\"version\":1,\"x\":[[[[", "EOF while parsing a list at line 1 column 21"},
      {"{\"version\":1,}", "trailing comma at line 1 column 14"},
      {"{\"version\":1,\"x\":[1,]}", "trailing comma at line 1 column 21"},
      {"{\"version\" 1}", "expected `:` at line 1 column 12"},
      {"{version:1}", "key must be a string at line 1 column 2"},
      {"{\"version\":1 \"x\":2}", "expected `,` or `}` at line 1 column 14"},
      {"{\"version\":1,\"x\":[1 2]}", "expected `,` or `]` at line 1 column 21"},
      {"{\"version\":01}", "invalid number at line 1 column 13"},
      {"{\"version\":1,\"x\":-}", "invalid number at line 1 column 19"},
      {"{\"version\":1,\"x\":1.}", "invalid number at line 1 column 20"},
      {"{\"version\":1,\"x\":.5}", "expected value at line 1 column 18"},
      {"{\"version\":1,\"x\":tru}", "invalid literal at line 1 column 21"},
      {"{\n  \"version\": 1,\n  \"x\": nulx\n}", "invalid literal at line 3 column 11"},
      {"{\"version\":1,\"x\":\"a", "EOF while parsing a string at line 1 column 19"},
      {"{\"version\":1,\"x\":\"a\tb\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 20"},
      {"{\"version\":1,\"x\":\"\\x\"}", "invalid escape at line 1 column 20"},
      {"{\"version\":1,\"x\":\"\\u12g4\"}", "invalid escape at line 1 column 23"},
      {"{\"version\":1,\"x\":\"\\ud800\"}", "invalid unicode code point at line 1 column 24"},
      {"{\"version\":1,\"x\":\"\\udc00\"}", "invalid unicode code point at line 1 column 24"},
      {"{\"version\":1,\"x\":\"\xff\"}", "invalid unicode code point at line 1 column 19"},
      {"{\"version\":1,\"x\":\"\xc3\"}", "invalid unicode code point at line 1 column 19"},
      // A generic value.
      {"{\"version\":1,\"frontendSettings\":1e400}", "number out of range at line 1 column 37"},
      {"{\"version\":1,\"frontendSettings\":[1,2", "EOF while parsing a list at line 1 column 36"},
  };
  for (const auto& c : cases) {
    auto doc = read<Doc>(c.input);
    ASSERT_FALSE(doc.has_value()) << c.input;
    EXPECT_EQ(doc.error().message, c.error) << c.input;
  }
}

TEST(JsonReader, ADocumentWithOnlyItsVersionIsWhole) {
  auto doc = read<Doc>(" \t\r\n{\"version\":1}\n\r\t ");
  ASSERT_TRUE(doc) << doc.error().message;
  EXPECT_EQ(doc->version, 1u);
  EXPECT_FALSE(doc->settings || doc->shortcuts || doc->page || doc->items || doc->scope || doc->data);
}

TEST(JsonReader, EveryKindReadsItsValue) {
  auto doc = read<Doc>(R"({
    "exportedAt": "2026-01-01T00:00:00+00:00", "appVersion": {"deep": [1, [2, {"x": null}]]},
    "version": 2,
    "settings": {"historyRetentionDays": 4294967295, "pasteMode": null, "monitoringEnabled": false},
    "shortcuts": {"dock.toggle": "Ctrl+Shift+V", "quickpaste.toggle": "A", "quickpaste.toggle": "Ctrl+`"},
    "frontendSettings": {"theme": "dark", "a": [1, -2, 2.5, true, null, "\u00e9\ud83d\ude00\n"], "theme": "light"},
    "items": [{"id": "a", "text_preview": null, "is_pinned": false, "byte_size": -9223372036854775808},
              ["b", "hi", true, 9223372036854775807]],
    "data": "00ff"
  })");
  ASSERT_TRUE(doc) << doc.error().message;
  EXPECT_EQ(doc->version, 2u);
  ASSERT_TRUE(doc->settings);
  EXPECT_EQ(doc->settings->days, 4294967295u);
  EXPECT_FALSE(doc->settings->mode);
  EXPECT_EQ(doc->settings->on, false);
  std::map<std::string, std::string> shortcuts{{"dock.toggle", "Ctrl+Shift+V"}, {"quickpaste.toggle", "Ctrl+`"}};
  EXPECT_EQ(doc->shortcuts, shortcuts);
  ASSERT_TRUE(doc->page);
  EXPECT_EQ(*doc->page, nlohmann::json::parse(R"({"a": [1, -2, 2.5, true, null, "é😀\n"], "theme": "light"})"));
  ASSERT_TRUE(doc->items);
  ASSERT_EQ(doc->items->size(), 2u);
  EXPECT_EQ((*doc->items)[0].id, "a");
  EXPECT_FALSE((*doc->items)[0].preview);
  EXPECT_EQ((*doc->items)[0].size, INT64_MIN);
  EXPECT_EQ((*doc->items)[1].preview, "hi");
  EXPECT_TRUE((*doc->items)[1].pinned);
  EXPECT_EQ((*doc->items)[1].size, INT64_MAX);
  EXPECT_EQ(doc->data, (std::vector<std::uint8_t>{0x00, 0xff}));
}

TEST(JsonReader, NullAndAbsentOptionalMembersAreNoneAndEmptyContainersArePresent) {
  auto doc = read<Doc>(R"({"version":1,"items":null,"frontendSettings":null,"settings":{},"shortcuts":{}})");
  ASSERT_TRUE(doc) << doc.error().message;
  EXPECT_FALSE(doc->items);
  EXPECT_FALSE(doc->page);
  ASSERT_TRUE(doc->settings);
  EXPECT_FALSE(doc->settings->days || doc->settings->mode || doc->settings->on);
  EXPECT_EQ(doc->shortcuts, (std::map<std::string, std::string>{}));
  doc = read<Doc>(R"({"version":1,"items":[]})");
  ASSERT_TRUE(doc);
  ASSERT_TRUE(doc->items);
  EXPECT_TRUE(doc->items->empty());
}

TEST(JsonReader, RecordsReadFromTheirArrayForm) {
  auto scope = read<Scope>("[true, false, true, false, true, false, true]");
  ASSERT_TRUE(scope) << scope.error().message;
  EXPECT_TRUE(scope->settings && scope->history && scope->trash && scope->cards);
  EXPECT_FALSE(scope->shortcuts || scope->pinned || scope->accounts);

  auto login = read<Login>(R"(["me@example.com", null, "c2VjcmV0"])");
  ASSERT_TRUE(login) << login.error().message;
  EXPECT_EQ(login->login, "me@example.com");
  EXPECT_FALSE(login->label);
  EXPECT_EQ(login->password_enc_b64, "c2VjcmV0");

  // The array form still has every position, the optional ones included.
  EXPECT_EQ(read<Login>(R"(["me", "c2VjcmV0"])").error().message,
            "invalid length 2, expected struct CredentialPayload with 3 elements at line 1 column 18");
  EXPECT_EQ(read<Login>(R"(["me", 5, "x"])").error().message,
            "invalid type: integer `5`, expected a string at line 1 column 8");
  EXPECT_EQ(read<Login>(R"({"password_enc_b64": "x", "label": "L"})").error().message,
            "missing field `login` at line 1 column 39");
}

TEST(JsonReader, NestingStopsAtLevel127CountingTheDocumentAsLevelOne) {
  // Inside a record's generic member: the document is level 1.
  auto at = [](std::size_t levels) { return "{\"version\":1,\"frontendSettings\":" + nested_arrays(levels) + "}"; };
  EXPECT_TRUE(read<Doc>(at(126))) << "deepest array at level 127";
  auto refused = read<Doc>(at(127));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "recursion limit exceeded at line 1 column 159");

  // A generic document on its own.
  EXPECT_TRUE(read<nlohmann::json>(nested_arrays(127)));
  EXPECT_EQ(read<nlohmann::json>(nested_arrays(128)).error().message, "recursion limit exceeded at line 1 column 128");
  EXPECT_EQ(read<nlohmann::json>(std::string(1'000'000, '[')).error().message,
            "recursion limit exceeded at line 1 column 128");

  // A typed list is a level as well.
  using Values = std::vector<nlohmann::json>;
  EXPECT_TRUE(read<Values>("[" + nested_arrays(126) + "]"));
  EXPECT_EQ(read<Values>("[" + nested_arrays(127) + "]").error().message, "recursion limit exceeded at line 1 column 128");
}

TEST(JsonReader, SkippedValuesHaveNoDepthLimitButMustBeWellFormed) {
  std::string deep = nested_arrays(100'000);
  EXPECT_TRUE(read<Doc>("{\"unknown\":" + deep + ",\"version\":1}"));
  std::string objects;
  for (int i = 0; i < 50'000; ++i) objects += "{\"k\":";
  objects += "1";
  objects += std::string(50'000, '}');
  EXPECT_TRUE(read<Doc>("{\"version\":1,\"unknown\":" + objects + "}"));
  EXPECT_EQ(read<Doc>("{\"version\":1,\"unknown\":" + std::string(100'000, '[') + "}").error().message,
            "expected value at line 1 column 100024");
}

TEST(JsonReader, RepeatedKeysRefuseARecordButKeepTheLastValueElsewhere) {
  EXPECT_EQ(read<Login>(R"({"login":"a","password_enc_b64":"x","login":"b"})").error().message,
            "duplicate field `login` at line 1 column 43");
  auto generic = read<nlohmann::json>(R"({"b":1,"a":{"x":1,"x":[2]},"b":3})");
  ASSERT_TRUE(generic);
  EXPECT_EQ(nlohmann::to_string(*generic), R"({"a":{"x":[2]},"b":3})");
  auto map = read<std::map<std::string, std::string>>(R"({"k":"first","k":"last"})");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->at("k"), "last");
}

TEST(JsonReader, IntegersOfEachWidthTakeExactlyTheirRange) {
  EXPECT_EQ(read<std::uint8_t>("255").value(), 255);
  EXPECT_EQ(read<std::uint8_t>("256").error().message, "invalid value: integer `256`, expected u8 at line 1 column 3");
  EXPECT_EQ(read<std::uint32_t>("-0").value(), 0u);
  EXPECT_EQ(read<std::int32_t>("-2147483648").value(), INT32_MIN);
  EXPECT_EQ(read<std::int32_t>("2147483647").value(), INT32_MAX);
  EXPECT_EQ(read<std::int32_t>("-2147483649").error().message,
            "invalid value: integer `-2147483649`, expected i32 at line 1 column 11");
  EXPECT_EQ(read<std::int32_t>("2147483648").error().message,
            "invalid value: integer `2147483648`, expected i32 at line 1 column 10");
  EXPECT_EQ(read<std::int64_t>("-9223372036854775808").value(), INT64_MIN);
  EXPECT_EQ(read<std::int64_t>("9223372036854775808").error().message,
            "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 19");
  EXPECT_EQ(read<std::uint64_t>("18446744073709551615").value(), UINT64_MAX);
  EXPECT_EQ(read<std::uint64_t>("18446744073709551616").error().message,
            "invalid value: integer `18446744073709551616`, expected u64 at line 1 column 20");
  EXPECT_EQ(read<std::int64_t>("-1.0").error().message, "invalid type: floating point `-1.0`, expected i64 at line 1 column 4");
  EXPECT_EQ(read<std::int64_t>("\"5\"").error().message, "invalid type: string \"5\", expected i64 at line 1 column 3");
}

// Integers beyond 64 bits and fractions in generic values become the nearest double; a value
// beyond a double's range is refused, one too small for a double reads as zero.
TEST(JsonReader, GenericNumbersNeverOverflowSilently) {
  auto value = [](std::string_view text) { return read<nlohmann::json>(text); };
  EXPECT_TRUE(value("18446744073709551615")->is_number_unsigned());
  EXPECT_TRUE(value("-9223372036854775808")->is_number_integer());
  EXPECT_EQ(value("-9223372036854775808")->get<std::int64_t>(), INT64_MIN);
  EXPECT_EQ(value("18446744073709551616")->get<double>(), 18446744073709551616.0);
  EXPECT_EQ(value("-9223372036854775809")->get<double>(), -9223372036854775809.0);
  EXPECT_EQ(value("1e308")->get<double>(), 1e308);
  EXPECT_EQ(value("123e-10000000")->get<double>(), 0.0);
  EXPECT_EQ(value("0e999999999999999999999")->get<double>(), 0.0);
  EXPECT_EQ(value("1e309").error().message, "number out of range at line 1 column 5");
  EXPECT_EQ(value("-123123e100000").error().message, "number out of range at line 1 column 14");
  EXPECT_EQ(value("0.4e00669999999999999999999999999999999999999").error().message,
            "number out of range at line 1 column 45");
  std::string huge(1'000'000, '7');
  EXPECT_EQ(value(huge).error().message, "number out of range at line 1 column 1000000");
  EXPECT_EQ(value("0." + huge)->get<double>(), 0.7777777777777778);
}

TEST(JsonReader, StringsDecodeEscapesAndKeepUtf8) {
  auto text = read<std::string>(R"("\"\\\/\b\f\n\r\t\u0000\u00e9\u4E2D\uD83D\uDE00 ü")");
  ASSERT_TRUE(text) << text.error().message;
  using namespace std::string_literals;
  EXPECT_EQ(*text, "\"\\/\b\f\n\r\t\0\u00e9\u4e2d\U0001F600 \u00fc"s);
}

TEST(JsonReader, AFieldDecoderReadsATopLevelValueToo) {
  EXPECT_EQ(read<std::vector<std::uint8_t>>("\"0aff\"", from_text(&decode_hex)).value(),
            (std::vector<std::uint8_t>{0x0a, 0xff}));
  EXPECT_EQ(read<std::vector<std::uint8_t>>("\"0\"", from_text(&decode_hex)).error().message,
            "Invalid hex length: 1 at line 1 column 3");
}

TEST(JsonReader, DecodingAMembersTextGivesTheSameTextsWithoutAPosition) {
  using nlohmann::json;
  EXPECT_EQ(decode<std::uint32_t>(R"("1")").error().message, "invalid type: string \"1\", expected u32");
  EXPECT_EQ(decode<std::uint32_t>("-1").error().message, "invalid value: integer `-1`, expected u32");
  EXPECT_EQ(decode<std::uint32_t>("2.5").error().message, "invalid type: floating point `2.5`, expected u32");
  EXPECT_EQ(decode<std::uint8_t>("256").error().message, "invalid value: integer `256`, expected u8");
  EXPECT_EQ(decode<std::uint8_t>("7").value(), 7);
  EXPECT_EQ(decode<bool>("1").error().message, "invalid type: integer `1`, expected a boolean");
  EXPECT_EQ(decode<std::string>("null").error().message, "invalid type: null, expected a string");
  EXPECT_EQ(decode<std::optional<std::string>>("null").value(), std::nullopt);
  EXPECT_EQ(decode<std::optional<std::int64_t>>("-5").value(), -5);
  EXPECT_EQ(decode<std::vector<std::string>>(R"(["a",2])").error().message,
            "invalid type: integer `2`, expected a string");
  EXPECT_EQ(decode<Scope>("{}").error().message, "missing field `settings`");
  EXPECT_EQ(decode<Scope>("[true,true,true,true,true,true]").error().message,
            "invalid length 6, expected struct BackupScope with 7 elements");
  EXPECT_EQ(decode<Scope>(R"("all")").error().message, "invalid type: string \"all\", expected struct BackupScope");
  auto scope = decode<Scope>(R"({"cards":true,"accounts":false,"trash":true,"pinned":false,"history":true,)"
                             R"("shortcuts":false,"settings":true,"state":1})");
  ASSERT_TRUE(scope) << scope.error().message;
  EXPECT_TRUE(scope->cards && scope->settings && !scope->accounts);
  // The text is the member's value and nothing else.
  EXPECT_EQ(decode<std::uint8_t>("7,8").error().message, "trailing characters");

  // A JSON value passes unchanged, null included; it sits one level below the argument object.
  const std::string page = R"({"z":[1.5,{"y":null}],"a":"\u00e9"})";
  EXPECT_EQ(decode<json>(page).value(), json::parse(page));
  EXPECT_EQ(decode<json>("null").value(), json(nullptr));
  EXPECT_TRUE(decode<json>(nested_arrays(126)));
  EXPECT_EQ(decode<json>(nested_arrays(127)).error().message, "recursion limit exceeded");
}

}  // namespace
}  // namespace quorbin::json
