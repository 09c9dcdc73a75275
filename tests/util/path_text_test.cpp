#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "util/open_file.hpp"
#include "util/path_text.hpp"
#include "util/read_file.hpp"

namespace quorbin::util {
namespace {

namespace fs = std::filesystem;

class PathText : public ::testing::TestWithParam<std::string> {};

// The name comes back as the same text, names the file made by it, and is what the folder's
// listing shows for that file.
TEST_P(PathText, NamesTheFileThatTheListingShowsUnderTheSameText) {
  const std::string& name = GetParam();
  EXPECT_EQ(path_to_utf8(path_from_utf8(name)), name);

  const fs::path folder = fs::path(::testing::TempDir()) / "path_text" /
                          ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::FILE* file = open_file(folder / path_from_utf8(name), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs(name.c_str(), file);
  std::fclose(file);

  std::vector<std::string> listed;
  for (const auto& entry : fs::directory_iterator(folder)) listed.push_back(path_to_utf8(entry.path().filename()));
  EXPECT_EQ(listed, std::vector<std::string>{name});
  EXPECT_EQ(read_whole_file(folder / path_from_utf8(name)).value_or("not read"), name);
}

// A text with separators is a path of several parts, each of them the text between them.
TEST_P(PathText, SeparatorsInTheTextMakeTheParts) {
  const std::string& name = GetParam();
  const fs::path joined = path_from_utf8("backups/" + name + "/" + name + ".json");
  EXPECT_EQ(path_to_utf8(joined.parent_path().filename()), name);
  EXPECT_EQ(path_to_utf8(joined.filename()), name + ".json");
  EXPECT_EQ(path_to_utf8(joined.parent_path().parent_path()), "backups");
}

INSTANTIATE_TEST_SUITE_P(Names, PathText,
                         ::testing::Values("quorbin.db", "Иван", "Ўзбекча ҳужжат", "数据 📎 notes", "tab\tand space "),
                         test::named_by([](const std::string& name) { return name; }));

}  // namespace
}  // namespace quorbin::util
