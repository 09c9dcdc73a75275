#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "store/settings_files.hpp"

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
  enum Reader { History, Trash, MaxSize, PasteMode, Monitoring, Shortcuts };
  struct Case {
    Reader reader;
    std::optional<std::string> content;  // none: no file
    std::string expected;
  } cases[] = {
      {History, " 42 \n", "42"},
      {History, "\u3000\t42\u00a0\r\n", "42"},  // any Unicode white space
      {History, "+42", "42"},
      {History, "0042", "42"},
      {History, "4294967295", "4294967295"},
      {History, "4294967296", "none"},
      {History, "-1", "none"},
      {History, "-0", "none"},
      {History, "1e3", "none"},
      {History, "4 2", "none"},
      {History, "++1", "none"},
      {History, "+", "none"},
      {History, "", "none"},
      {History, "abc", "none"},
      {History, "\xEF\xBB\xBF" "42", "none"},  // a byte-order mark is no white space
      {History, "\xFF" "42", "none"},          // not UTF-8
      {History, std::nullopt, "none"},
      {Trash, "0", "0"},
      {Trash, "7\n", "7"},
      {MaxSize, "10", "10"},
      {PasteMode, "7", "7"},
      {PasteMode, "255", "255"},
      {PasteMode, "256", "none"},
      {Monitoring, "1\n", "true"},
      {Monitoring, " 1 ", "true"},
      {Monitoring, "0", "false"},
      {Monitoring, "true", "false"},
      {Monitoring, "11", "false"},
      {Monitoring, "", "false"},
      {Monitoring, "\xFF", "none"},
      {Monitoring, std::nullopt, "none"},
      {Shortcuts, "{\"dock.toggle\": \"Ctrl+Shift+V\", \"quickpaste.toggle\": \"Ctrl+`\"}\r\n",
       "{\"dock.toggle\": \"Ctrl+Shift+V\", \"quickpaste.toggle\": \"Ctrl+`\"}"},
      {Shortcuts, "{\"a\": \"first\", \"a\": \"last\"}", "{\"a\": \"last\"}"},
      {Shortcuts, "{}", "{}"},
      {Shortcuts, "{\"dock.toggle\": 5, \"quickpaste.toggle\": \"Q\"}", "{}"},
      {Shortcuts, "{\"a\": \"b\"} x", "{}"},
      {Shortcuts, "{\"a\": \"b\"", "{}"},
      {Shortcuts, "[\"a\"]", "{}"},
      {Shortcuts, "\xEF\xBB\xBF{\"a\": \"b\"}", "{}"},
      {Shortcuts, "", "{}"},
      {Shortcuts, std::nullopt, "{}"},
  };
  const char* names[] = {"history_retention.txt", "trash_retention.txt", "max_content_size.txt",
                         "paste_mode.txt",        "monitoring_enabled.txt", "shortcuts.json"};
  for (const auto& c : cases) {
    std::string name = names[c.reader];
    fs::remove(dir_ / name);
    if (c.content) put(name, *c.content);
    std::string got;
    switch (c.reader) {
      case History:
        got = shown(load_history_retention(dir_));
        break;
      case Trash:
        got = shown(load_trash_retention(dir_));
        break;
      case MaxSize:
        got = shown(load_max_content_size(dir_));
        break;
      case PasteMode:
        got = shown(load_paste_mode(dir_));
        break;
      case Monitoring:
        got = shown(load_monitoring_enabled(dir_));
        break;
      case Shortcuts:
        got = shown(load_shortcuts(dir_));
        break;
    }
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
