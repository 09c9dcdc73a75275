#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "util/read_file.hpp"
#include "util/scratch_file.hpp"

namespace quorbin::util {
namespace {

namespace fs = std::filesystem;

using test::scratch_file;

TEST(ReadWholeFile, AnswersEveryByteAsItStands) {
  const std::string bytes("RIFF\0\r\n\x1a\xff", 9);
  auto path = scratch_file("image.webp");
  std::ofstream(path, std::ios::binary) << bytes;
  auto read = read_whole_file(path);
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(*read, bytes);

  std::ofstream(path, std::ios::binary | std::ios::trunc).close();
  EXPECT_EQ(read_whole_file(path).value_or("not read"), "");
}

TEST(ReadWholeFile, FailuresAreTheSystemsText) {
  auto missing = read_whole_file(scratch_file("gone.webp"));
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, "No such file or directory");
  // A directory opens but cannot be read.
  auto folder = scratch_file("folder.webp");
  fs::create_directory(folder);
  auto unreadable = read_whole_file(folder);
  ASSERT_FALSE(unreadable);
  EXPECT_EQ(unreadable.error().message, "Is a directory");
}

}  // namespace
}  // namespace quorbin::util
