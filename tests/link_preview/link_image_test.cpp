#include <gtest/gtest.h>

#include "image/webp.hpp"
#include "link_preview/images.hpp"
#include "link_preview/link_image.hpp"
#include "store/store_test_support.hpp"
#include "util/file_step_recorder.hpp"

namespace quorbin::link_preview {
namespace {

TEST(LinkImage, SizesFitTheBoxWithoutEnlarging) {
  struct Case {
    ImageSize from, to;
  };
  const Case cases[] = {
      {{480, 200}, {480, 200}}, {{1000, 500}, {480, 240}}, {{481, 100}, {480, 100}}, {{2000, 1}, {480, 1}},
      {{1, 2000}, {1, 480}},    {{480, 480}, {480, 480}},  {{100, 50}, {100, 50}},   {{500, 2000}, {120, 480}},
      {{1, 1}, {1, 1}},         {{963, 481}, {480, 240}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(link_image_size(c.from.width, c.from.height), c.to) << c.from.width << "x" << c.from.height;
}

TEST(LinkImage, FileNameIsTheIdInHexDigits) {
  auto id = util::parse_uuid("67E55044-10B1-426F-9247-BB680E5FE0C8");
  EXPECT_EQ(link_image_file_name(*id), "67e5504410b1426f9247bb680e5fe0c8.webp");
}

TEST(LinkImage, MakesALosslessWebpInsideTheBox) {
  auto webp = make_link_image(testing::png(1000, 500));
  ASSERT_TRUE(webp);
  auto decoded = image::decode_webp(*webp);
  ASSERT_TRUE(decoded) << decoded.error().message;
  EXPECT_EQ(decoded->width(), 480u);
  EXPECT_EQ(decoded->height(), 240u);

  // A small image is stored pixel for pixel.
  auto small = make_link_image(testing::png(40, 30));
  ASSERT_TRUE(small);
  EXPECT_EQ(*image::decode_webp(*small), testing::gradient(40, 30));
}

TEST(LinkImage, UndecodableBytesGiveNoImage) {
  EXPECT_FALSE(make_link_image(testing::kGif));
  EXPECT_FALSE(make_link_image("<svg xmlns='http://www.w3.org/2000/svg'/>"));
  EXPECT_FALSE(make_link_image(""));
}

TEST(LinkImage, WritesUnderLinksAndReplacesAnOlderFile) {
  quorbin::test::TempDir dir;
  auto id = *util::parse_uuid(quorbin::test::test_id(3));
  auto first = write_link_image(dir.path(), id, "first");
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, "links\\" + link_image_file_name(id));
  ASSERT_TRUE(write_link_image(dir.path(), id, "second"));
  EXPECT_EQ(quorbin::test::read_file(dir.path() / "links" / link_image_file_name(id)), "second");
  // Nothing but the image is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "links"), {}), 1);
}

TEST(LinkImage, TheImageIsSyncedBeforeItTakesItsName) {
  quorbin::test::TempDir dir;
  auto id = *util::parse_uuid(quorbin::test::test_id(3));
  const auto target = dir.path() / "links" / link_image_file_name(id);
  quorbin::test::FileStepRecorder recorder;
  ASSERT_TRUE(write_link_image(dir.path(), id, "image"));
  auto steps = recorder.steps();
  ASSERT_FALSE(steps.empty());
  const auto temporary = steps[0].second;  // named after the image and a counter
  EXPECT_EQ(temporary.parent_path(), target.parent_path());
  EXPECT_EQ(steps, quorbin::test::replaced_through(temporary, target));
}

TEST(LinkImage, AnUnwritableFolderGivesNoPath) {
  quorbin::test::TempDir dir;
  quorbin::test::write_file(dir.path() / "links", "a file where the folder should be");
  EXPECT_FALSE(write_link_image(dir.path(), *util::parse_uuid(quorbin::test::test_id(3)), "bytes"));
}

}  // namespace
}  // namespace quorbin::link_preview
