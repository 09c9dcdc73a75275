#include <gtest/gtest.h>

#include "link_preview/link_thumb.hpp"
#include "store/store_test_support.hpp"
#include "util/base64.hpp"

namespace quorbin::link_preview {
namespace {

class LinkThumbTest : public quorbin::test::StoreTest {
 protected:
  void seed(int n, std::optional<std::string> link_image_path) {
    quorbin::test::seed(store(), {.id = quorbin::test::test_id(n), .data = fmt::format("https://x/{}", n),
                                  .created_at = "2026-01-01T00:00:00+00:00", .content_type = "url",
                                  .link_image_path = std::move(link_image_path)});
  }
};

TEST_F(LinkThumbTest, AnswersTheStoredFileAsBase64) {
  const std::string bytes("RIFF\0\x01\x02\xff", 8);
  quorbin::test::write_file(thumbnails_dir() / "links" / "a.webp", bytes);
  seed(1, "links\\a.webp");
  // Any standard form of the id will do.
  auto thumb = get_link_thumb(store(), "{00000000-0000-4000-8000-000000000001}");
  ASSERT_TRUE(thumb) << thumb.error().message;
  EXPECT_EQ(*thumb, base64::encode(bytes));
}

TEST_F(LinkThumbTest, NoItemOrNoImageIsNull) {
  seed(1, std::nullopt);
  auto without_image = get_link_thumb(store(), quorbin::test::test_id(1));
  ASSERT_TRUE(without_image) << without_image.error().message;
  EXPECT_EQ(*without_image, std::nullopt);
  auto unknown = get_link_thumb(store(), quorbin::test::test_id(2));
  ASSERT_TRUE(unknown) << unknown.error().message;
  EXPECT_EQ(*unknown, std::nullopt);
}

TEST_F(LinkThumbTest, Failures) {
  seed(1, "links\\gone.webp");
  seed(2, "..\\..\\outside.webp");
  seed(3, "links");
  std::filesystem::create_directories(thumbnails_dir() / "links");
  auto not_an_id = get_link_thumb(store(), "not-a-uuid");
  ASSERT_FALSE(not_an_id);
  EXPECT_TRUE(not_an_id.error().message.starts_with("invalid uuid: ")) << not_an_id.error().message;
  auto deleted = get_link_thumb(store(), quorbin::test::test_id(1));
  ASSERT_FALSE(deleted);
  EXPECT_EQ(deleted.error().message, "read link thumb: No such file or directory");
  auto outside = get_link_thumb(store(), quorbin::test::test_id(2));
  ASSERT_FALSE(outside);
  EXPECT_EQ(outside.error().message, "read link thumb: Invalid argument");
  auto folder = get_link_thumb(store(), quorbin::test::test_id(3));
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().message, "read link thumb: Is a directory");
}

TEST_F(LinkThumbTest, ADatabaseFailureIsItsOwnText) {
  store();
  quorbin::test::exec(store(), "DROP TABLE clipboard_items");
  auto thumb = get_link_thumb(store(), quorbin::test::test_id(1));
  ASSERT_FALSE(thumb);
  EXPECT_EQ(thumb.error().message, "no such table: clipboard_items");
}

}  // namespace
}  // namespace quorbin::link_preview
