#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "util/file_access.hpp"
#include "util/file_step_recorder.hpp"
#include "util/replace_file.hpp"
#include "util/scratch_file.hpp"

namespace quorbin::util {
namespace {

namespace fs = std::filesystem;

using test::scratch_file;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileAccess, WritesReplaceAndReadsAnswerEveryByte) {
  const std::string bytes("{\0\r\n\x1a\xff}", 7);
  const fs::path file = scratch_file("shortcuts.json");
  std::ofstream(file, std::ios::binary) << "a longer text than what replaces it";
  ASSERT_TRUE(write_file(file, bytes));
  EXPECT_EQ(contents(file), bytes);
  auto read = read_file_up_to(file, bytes.size());
  ASSERT_TRUE(read) << read.error().message;
  EXPECT_EQ(*read, bytes);

  const fs::path temporary = scratch_file("shortcuts.json.tmp");
  ASSERT_TRUE(write_file(temporary, ""));
  ASSERT_TRUE(rename_over(temporary, file));
  EXPECT_FALSE(fs::exists(temporary));
  EXPECT_EQ(read_file_up_to(file, 0).value_or("not read"), "");
}

TEST(FileAccess, FoldersAreMadeWithTheFoldersAboveThem) {
  const fs::path deep = scratch_file("made") / "in" / "turn";
  ASSERT_TRUE(create_folders(deep));
  EXPECT_TRUE(fs::is_directory(deep));
  EXPECT_TRUE(create_folders(deep)) << "one that exists already";
}

TEST(FileAccess, AReadStopsOnceItPassesTheLimit) {
  const fs::path file = scratch_file("big.json");
  const std::string bytes(1 << 20, 'x');
  ASSERT_TRUE(write_file(file, bytes));
  auto capped = read_file_up_to(file, 10);
  ASSERT_TRUE(capped) << capped.error().message;
  EXPECT_GT(capped->size(), 10u);
  EXPECT_LT(capped->size(), bytes.size());
  EXPECT_EQ(read_file_up_to(file, bytes.size()).value_or("").size(), bytes.size());
}

// On POSIX systems a failure is the C library's text for errno, as the program's texts have always
// been here; Windows gives the system's code instead (checked under Wine).
TEST(FileAccess, FailuresAreTheCLibrarysText) {
  const fs::path folder = scratch_file("folder");
  fs::create_directories(folder / "inside");
  const fs::path file = scratch_file("file.json");
  ASSERT_TRUE(write_file(file, "{}"));
  struct Case {
    const char* what;
    std::function<Result<>()> run;
    const char* text;
  };
  auto read = [](const fs::path& path) {
    return [path]() -> Result<> {
      auto bytes = read_file_up_to(path, 100);
      if (!bytes) return std::unexpected(bytes.error());
      return {};
    };
  };
  const Case cases[] = {
      {"read a missing file", read(scratch_file("gone.json")), "No such file or directory"},
      {"read in a missing folder", read(scratch_file("gone") / "x.json"), "No such file or directory"},
      {"read a folder", read(folder), "Is a directory"},
      {"write in a missing folder", [&] { return write_file(scratch_file("gone") / "x.json", "{}"); }, "No such file or directory"},
      {"write over a folder", [&] { return write_file(folder, "{}"); }, "Is a directory"},
      {"rename a missing file", [&] { return rename_over(scratch_file("gone.json"), file); }, "No such file or directory"},
      {"rename over a folder that holds files", [&] { return rename_over(file, folder); }, "Is a directory"},
      {"make a folder where a file is", [&] { return create_folders(file / "below"); }, "Not a directory"},
  };
  for (const Case& c : cases) {
    auto result = c.run();
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error().message, c.text) << c.what;
  }
  EXPECT_EQ(contents(file), "{}") << "a failed rename leaves both files";
}

// A power cut after the rename but before the system wrote its cache could leave the new name
// with no bytes behind it, unless the bytes reached the disk first.
TEST(ReplaceFile, TheBytesReachTheDiskBeforeTheRenameAndTheRenameReachesItToo) {
  const fs::path target = scratch_file("settings.json");
  const fs::path temporary = scratch_file("settings.json.tmp");
  std::ofstream(target, std::ios::binary) << "old";
  test::FileStepRecorder recorder;
  ASSERT_TRUE(replace_file(target, temporary, "new"));
  EXPECT_EQ(recorder.steps(), test::replaced_through(temporary, target));
  EXPECT_EQ(contents(target), "new");
  EXPECT_FALSE(fs::exists(temporary));
}

TEST(ReplaceFile, AFailureNamesItsStepAndLeavesNoTemporaryFile) {
  const fs::path folder = scratch_file("folder");
  fs::create_directories(folder / "inside");
  struct Case {
    const char* what;
    fs::path target;
    fs::path temporary;
    ReplaceFailure::Step step;
    const char* text;
  };
  const Case cases[] = {
      {"a temporary file in a missing folder", scratch_file("a.json"), scratch_file("gone") / "a.json.tmp",
       ReplaceFailure::Step::Write, "No such file or directory"},
      {"a target that is a folder holding files", folder, scratch_file("folder.tmp"), ReplaceFailure::Step::Rename,
       "Is a directory"},
  };
  for (const Case& c : cases) {
    auto replaced = replace_file(c.target, c.temporary, "new");
    ASSERT_FALSE(replaced) << c.what;
    EXPECT_EQ(replaced.error().step, c.step) << c.what;
    EXPECT_EQ(replaced.error().error.message, c.text) << c.what;
    EXPECT_FALSE(fs::exists(c.temporary)) << c.what;
  }
  EXPECT_FALSE(fs::exists(scratch_file("a.json")));
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

}  // namespace
}  // namespace quorbin::util
