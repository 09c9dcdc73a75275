#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "store/settings_files.hpp"
#include "util/file_step_recorder.hpp"

namespace quorbin::store {
namespace {

namespace fs = std::filesystem;

class SettingsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorbin-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void put(const std::string& name, const std::string& content) const {
    std::ofstream(dir_ / name, std::ios::binary) << content;
  }
  std::string contents(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<std::string> files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }

  fs::path dir_;
};

template <class T>
std::string shown(const std::optional<T>& value) {
  return value ? fmt::format("{}", *value) : "none";
}
std::string shown(const ShortcutMap& map) {
  return fmt::format("{}", std::map<std::string, std::string>(map.begin(), map.end()));
}

TEST_F(SettingsFiles, ReadersAreLenientAboutWhiteSpaceAndStrictAboutValues) {
  struct Reader {
    const char* file;
    std::string (*read)(const fs::path&);
  };
  const Reader history{"history_retention.txt", [](const fs::path& d) { return shown(load_history_retention(d)); }};
  const Reader trash{"trash_retention.txt", [](const fs::path& d) { return shown(load_trash_retention(d)); }};
  const Reader max_size{"max_content_size.txt", [](const fs::path& d) { return shown(load_max_content_size(d)); }};
  const Reader paste_mode{"paste_mode.txt", [](const fs::path& d) { return shown(load_paste_mode(d)); }};
  const Reader monitoring{"monitoring_enabled.txt", [](const fs::path& d) { return shown(load_monitoring_enabled(d)); }};
  const Reader shortcuts{"shortcuts.json", [](const fs::path& d) { return shown(load_shortcuts(d)); }};
  struct Case {
    Reader reader;
    std::optional<std::string> content;  // none: no file
    std::string expected;
  } cases[] = {
      {history, " 42 \n", "42"},
      {history, "\u3000\t42\u00a0\r\n", "42"},  // any Unicode white space
      {history, "+42", "42"},
      {history, "0042", "42"},
      {history, "4294967295", "4294967295"},
      {history, "4294967296", "none"},
      {history, "-1", "none"},
      {history, "-0", "none"},
      {history, "1e3", "none"},
      {history, "4 2", "none"},
      {history, "++1", "none"},
      {history, "+", "none"},
      {history, "", "none"},
      {history, "abc", "none"},
      {history, "\xEF\xBB\xBF" "42", "none"},  // a byte-order mark is no white space
      {history, "\xFF" "42", "none"},          // not UTF-8
      {history, std::nullopt, "none"},
      {trash, "0", "0"},
      {trash, "7\n", "7"},
      {max_size, "10", "10"},
      {paste_mode, "7", "7"},
      {paste_mode, "255", "255"},
      {paste_mode, "256", "none"},
      {monitoring, "1\n", "true"},
      {monitoring, " 1 ", "true"},
      {monitoring, "0", "false"},
      {monitoring, "true", "false"},
      {monitoring, "11", "false"},
      {monitoring, "", "false"},
      {monitoring, "\xFF", "none"},
      {monitoring, std::nullopt, "none"},
      {shortcuts, "{\"dock.toggle\": \"Ctrl+Shift+V\", \"quickpaste.toggle\": \"Ctrl+`\"}\r\n",
       "{\"dock.toggle\": \"Ctrl+Shift+V\", \"quickpaste.toggle\": \"Ctrl+`\"}"},
      {shortcuts, "{\"a\": \"first\", \"a\": \"last\"}", "{\"a\": \"last\"}"},
      {shortcuts, "{}", "{}"},
      {shortcuts, "{\"dock.toggle\": 5, \"quickpaste.toggle\": \"Q\"}", "{}"},
      {shortcuts, "{\"a\": \"b\"} x", "{}"},
      {shortcuts, "{\"a\": \"b\"", "{}"},
      {shortcuts, "[\"a\"]", "{}"},
      {shortcuts, "\xEF\xBB\xBF{\"a\": \"b\"}", "{}"},
      {shortcuts, "", "{}"},
      {shortcuts, std::nullopt, "{}"},
  };
  for (const auto& c : cases) {
    std::string name = c.reader.file;
    fs::remove(dir_ / name);
    if (c.content) put(name, *c.content);
    std::string got = c.reader.read(dir_);
    EXPECT_EQ(got, c.expected) << name << ": " << c.content.value_or("(missing)");
  }
}

TEST_F(SettingsFiles, AnUnreadableFileReadsAsNone) {
  fs::create_directory(dir_ / "history_retention.txt");
  fs::create_directory(dir_ / "monitoring_enabled.txt");
  fs::create_directory(dir_ / "shortcuts.json");
  EXPECT_EQ(load_history_retention(dir_), std::nullopt);
  EXPECT_EQ(load_monitoring_enabled(dir_), std::nullopt);
  EXPECT_TRUE(load_shortcuts(dir_).empty());
}

TEST_F(SettingsFiles, WritersWriteExactlyTheValue) {
  ASSERT_TRUE(save_history_retention(dir_, 30));
  ASSERT_TRUE(save_trash_retention(dir_, 0));
  ASSERT_TRUE(save_max_content_size(dir_, 4294967295u));
  ASSERT_TRUE(save_paste_mode(dir_, 255));
  ASSERT_TRUE(save_monitoring_enabled(dir_, true));
  EXPECT_EQ(contents("history_retention.txt"), "30");
  EXPECT_EQ(contents("trash_retention.txt"), "0");
  EXPECT_EQ(contents("max_content_size.txt"), "4294967295");
  EXPECT_EQ(contents("paste_mode.txt"), "255");
  EXPECT_EQ(contents("monitoring_enabled.txt"), "1");
  ASSERT_TRUE(save_monitoring_enabled(dir_, false));
  EXPECT_EQ(contents("monitoring_enabled.txt"), "0");
  ASSERT_TRUE(save_history_retention(dir_, 7));
  EXPECT_EQ(contents("history_retention.txt"), "7");  // replaced, not appended to
  EXPECT_EQ(files(), (std::set<std::string>{"history_retention.txt", "trash_retention.txt", "max_content_size.txt",
                                            "paste_mode.txt", "monitoring_enabled.txt"}));
  EXPECT_EQ(load_max_content_size(dir_), 4294967295u);
}

TEST_F(SettingsFiles, ShortcutsAreWrittenIndentedInTheMapsOwnOrder) {
  ASSERT_TRUE(save_shortcuts(dir_, ShortcutMap{}));
  EXPECT_EQ(contents("shortcuts.json"), "{}");

  ASSERT_TRUE(save_shortcuts(dir_, ShortcutMap{{"say \"hi\"", "C:\\\u00e9\n"}}));
  EXPECT_EQ(contents("shortcuts.json"), "{\n  \"say \\\"hi\\\"\": \"C:\\\\\u00e9\\n\"\n}");

  ShortcutMap three{{"dock.toggle", "Ctrl+Shift+V"}, {"dock.clearHistory", "Ctrl+Shift+Delete"}, {"quickpaste.toggle", "Ctrl+`"}};
  ASSERT_TRUE(save_shortcuts(dir_, three));
  std::string expected = "{\n";
  for (const auto& [id, combo] : three) {
    if (expected.size() > 2) expected += ",\n";
    expected += fmt::format("  \"{}\": \"{}\"", id, combo);
  }
  expected += "\n}";
  EXPECT_EQ(contents("shortcuts.json"), expected);
  EXPECT_EQ(load_shortcuts(dir_), three);
  EXPECT_EQ(files(), std::set<std::string>{"shortcuts.json"});
}

// A setting written in the seconds before a power cut must not come back empty, and so fall back
// to its default: each file's bytes reach the disk before it takes its name.
TEST_F(SettingsFiles, EveryFileIsSyncedBeforeItsRenameAndItsFolderAfterIt) {
  const std::pair<std::string, std::function<Result<void>()>> writers[] = {
      {"history_retention.txt", [&] { return save_history_retention(dir_, 30); }},
      {"trash_retention.txt", [&] { return save_trash_retention(dir_, 7); }},
      {"max_content_size.txt", [&] { return save_max_content_size(dir_, 10); }},
      {"paste_mode.txt", [&] { return save_paste_mode(dir_, 1); }},
      {"monitoring_enabled.txt", [&] { return save_monitoring_enabled(dir_, false); }},
      {"shortcuts.json", [&] { return save_shortcuts(dir_, ShortcutMap{{"dock.toggle", "Ctrl+Shift+V"}}); }},
  };
  for (const auto& [name, save] : writers) {
    test::FileStepRecorder recorder;
    ASSERT_TRUE(save()) << name;
    EXPECT_EQ(recorder.steps(), test::replaced_through(dir_ / (name + ".tmp"), dir_ / name)) << name;
  }
}

TEST_F(SettingsFiles, WithoutADataFolderWritersSucceedAndWriteNothing) {
  fs::path before = fs::current_path();
  fs::current_path(dir_);  // a writer that fell back to a relative path would show up here
  EXPECT_TRUE(save_history_retention(std::nullopt, 30));
  EXPECT_TRUE(save_trash_retention(std::nullopt, 7));
  EXPECT_TRUE(save_max_content_size(std::nullopt, 10));
  EXPECT_TRUE(save_paste_mode(std::nullopt, 1));
  EXPECT_TRUE(save_monitoring_enabled(std::nullopt, true));
  EXPECT_TRUE(save_shortcuts(std::nullopt, ShortcutMap{{"dock.toggle", "Ctrl+Shift+V"}}));
  fs::current_path(before);
  EXPECT_TRUE(files().empty());
}

TEST_F(SettingsFiles, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporaryFile) {
  ASSERT_TRUE(save_shortcuts(dir_, ShortcutMap{{"dock.toggle", "Ctrl+Shift+V"}}));
  std::string old = contents("shortcuts.json");

  // Files may grow to 64 bytes only: the new content stops part way through.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  auto written = save_shortcuts(dir_, ShortcutMap{{"dock.toggle", std::string(10'000, 'x')}});
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().message, std::generic_category().message(EFBIG));
  EXPECT_EQ(contents("shortcuts.json"), old);
  EXPECT_EQ(files(), std::set<std::string>{"shortcuts.json"});
}

TEST_F(SettingsFiles, AFailedRenameOrAMissingFolderIsReportedAndLeavesNoTemporaryFile) {
  // The target is a folder that holds a file, so the new file cannot take its place.
  fs::create_directories(dir_ / "paste_mode.txt" / "inside");
  auto written = save_paste_mode(dir_, 1);
  ASSERT_FALSE(written);
  EXPECT_FALSE(written.error().message.empty());
  EXPECT_EQ(files(), std::set<std::string>{"paste_mode.txt"});
  EXPECT_TRUE(fs::is_directory(dir_ / "paste_mode.txt" / "inside"));

  auto missing = save_trash_retention(dir_ / "gone", 3);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message, std::generic_category().message(ENOENT));
  EXPECT_FALSE(fs::exists(dir_ / "gone"));
}

}  // namespace
}  // namespace quorbin::store
