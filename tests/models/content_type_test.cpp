#include <gtest/gtest.h>

#include "models.hpp"
#include "util/log.hpp"

namespace quorbin::models {
namespace {

TEST(ContentType, TagsAndNamesInStoredOrder) {
  struct Case {
    ContentType type;
    int value;
    const char* name;
    const char* tag;
  } cases[] = {
      {ContentType::PlainText, 0, "PlainText", "plainText"},   {ContentType::RichText, 1, "RichText", "richText"},
      {ContentType::Html, 2, "Html", "html"},                  {ContentType::Image, 3, "Image", "image"},
      {ContentType::Url, 4, "Url", "url"},                     {ContentType::FileUrl, 5, "FileUrl", "fileUrl"},
      {ContentType::Color, 6, "Color", "color"},               {ContentType::Email, 7, "Email", "email"},
      {ContentType::Credential, 8, "Credential", "credential"}, {ContentType::Card, 9, "Card", "card"},
      {ContentType::Unknown, 10, "Unknown", "unknown"},
  };
  log::Capture logs;
  for (const auto& c : cases) {
    EXPECT_EQ(int(c.type), c.value);
    EXPECT_EQ(content_type_name(c.type), c.name);
    EXPECT_EQ(content_type_tag(c.type), c.tag);
    EXPECT_EQ(content_type_from_str(c.tag), c.type);
  }
  EXPECT_TRUE(logs.records().empty());
}

TEST(ContentType, AnUnknownTagIsUnknownWithAWarningThatQuotesIt) {
  struct Case {
    const char* tag;
    const char* quoted;
  } cases[] = {
      {"PlainText", "\"PlainText\""},
      {"", "\"\""},
      {"say \"hi\"\n", "\"say \\\"hi\\\"\\n\""},
  };
  for (const auto& c : cases) {
    log::Capture logs;
    EXPECT_EQ(content_type_from_str(c.tag), ContentType::Unknown);
    auto records = logs.records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, log::Level::Warn);
    EXPECT_EQ(records[0].target, "quorbin_lib::models");
    EXPECT_EQ(records[0].message, fmt::format("ContentType::from_str: unrecognised tag {} — mapping to Unknown. DB "
                                              "schema may be ahead of this build.",
                                              c.quoted));
  }
}

}  // namespace
}  // namespace quorbin::models
