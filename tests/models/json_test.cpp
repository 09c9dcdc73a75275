#include <gtest/gtest.h>

#include "models.hpp"
#include "util/time.hpp"

namespace quorbin::models {
namespace {

using namespace std::chrono_literals;

ItemSummary full_summary() {
  ItemSummary s;
  s.id = *util::parse_uuid("67e55044-10b1-426f-9247-bb680e5fe0c8");
  s.content_type = ContentType::Url;
  s.text_preview = "Ex \"ample\"";
  s.source_app = "browser.exe";
  s.created_at = *util::parse_timestamp("2026-01-01T10:00:00.005Z");
  s.is_pinned = true;
  s.byte_size = 19;
  s.thumbnail_path = "ab\\cd\\x.webp";
  s.link_preview = {"Title", "Desc", "links\\x.webp", "Site", util::parse_timestamp("2026-01-01T10:00:01Z"), true};
  return s;
}

TEST(SummaryJson, CompactWithKeysInOrder) {
  EXPECT_EQ(to_json(full_summary()),
            R"({"id":"67e55044-10b1-426f-9247-bb680e5fe0c8","contentType":"url","textPreview":"Ex \"ample\"",)"
            R"("sourceApp":"browser.exe","createdAt":"2026-01-01T10:00:00.005Z","isPinned":true,"byteSize":19,)"
            R"("thumbnailPath":"ab\\cd\\x.webp","linkPreview":{"title":"Title","description":"Desc",)"
            R"("imagePath":"links\\x.webp","siteName":"Site","fetchedAt":"2026-01-01T10:00:01Z","failed":true}})");
}

TEST(SummaryJson, AbsentValuesAreNullAndTheLinkPreviewIsAlwaysThere) {
  ItemSummary s;
  s.content_type = ContentType::PlainText;
  s.created_at = *util::parse_timestamp("2026-01-01T00:00:00Z");
  EXPECT_EQ(to_json(s),
            R"({"id":"00000000-0000-0000-0000-000000000000","contentType":"plainText","textPreview":null,)"
            R"("sourceApp":null,"createdAt":"2026-01-01T00:00:00Z","isPinned":false,"byteSize":0,)"
            R"("thumbnailPath":null,"linkPreview":{"title":null,"description":null,"imagePath":null,)"
            R"("siteName":null,"fetchedAt":null,"failed":false}})");
}

TEST(SummaryJson, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
  ItemSummary s = full_summary();
  s.text_preview = std::string("ok\xff!");
  std::string json = to_json(s);
  EXPECT_NE(json.find("\"textPreview\":\"ok\xEF\xBF\xBD!\""), std::string::npos) << json;
}

TEST(SummaryJson, AppendingAddsToWhatIsThere) {
  std::string out = "[";
  append_json(out, full_summary());
  out += "]";
  EXPECT_EQ(out, "[" + to_json(full_summary()) + "]");
}

TEST(SummaryJson, AListIsAnArrayOfTheSummariesInOrder) {
  ItemSummary second = full_summary();
  second.text_preview = std::nullopt;
  std::vector<ItemSummary> list{full_summary(), second};
  EXPECT_EQ(to_json(list), "[" + to_json(list[0]) + "," + to_json(list[1]) + "]");
  EXPECT_EQ(to_json(std::span<const ItemSummary>{}), "[]");
}

TEST(ClipboardUpdatedPayloadJson, TheIdKeyIsLeftOutWhenThereIsNoId) {
  EXPECT_EQ(to_json(ClipboardUpdatedPayload{false, std::nullopt}), R"({"inserted":false})");
  EXPECT_EQ(to_json(ClipboardUpdatedPayload{true, "67e55044-10b1-426f-9247-bb680e5fe0c8"}),
            R"({"inserted":true,"id":"67e55044-10b1-426f-9247-bb680e5fe0c8"})");
}

TEST(CommandErrorJson, AnObjectWithTheMessageEvenWhenEmpty) {
  EXPECT_EQ(command_error_to_json(""), R"({"message":""})");
  EXPECT_EQ(command_error_to_json("invalid uuid: \"x\""), R"({"message":"invalid uuid: \"x\""})");
  // Control characters are escaped; DEL needs no escape in JSON.
  EXPECT_EQ(command_error_to_json("a\\b\nc\td\x01\x7f\r\b\f"),
            "{\"message\":\"a\\\\b\\nc\\td\\u0001\x7f\\r\\b\\f\"}");
}

}  // namespace
}  // namespace quorbin::models
