#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "util/clock.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace std::chrono_literals;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the hook installed before panic_log_hook saw. Shared with the hook, which outlives the test.
struct PreviousHook {
  std::mutex mutex;
  std::vector<std::optional<std::string>> messages;
};

// Each test has a folder of its own as the temporary directory and no LOCALAPPDATA, a clock at
// 2025-01-31T08:15:02.5Z, and panic_log_hook chained in front of a recording hook.
class CrashLog : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorbin-crash-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    if (const char* tmpdir = std::getenv("TMPDIR")) saved_tmpdir_ = tmpdir;
    setenv("TMPDIR", root_.c_str(), 1);
    unsetenv("LOCALAPPDATA");
    set_crash_hook([seen = previous_](const CrashReport& report) {
      std::lock_guard lock(seen->mutex);
      seen->messages.emplace_back(report.message);
    });
    install_panic_log_hook();
  }
  void TearDown() override {
    saved_tmpdir_ ? setenv("TMPDIR", saved_tmpdir_->c_str(), 1) : unsetenv("TMPDIR");
    fs::remove_all(root_);
  }

  static std::string expected_line(const std::source_location& site, std::string_view message) {
    return "[2025-01-31T08:15:02Z] PANIC at " + std::string(site.file_name()) + ":" + std::to_string(site.line()) +
           ": " + std::string(message) + "\n";
  }

  fs::path root_;
  std::optional<std::string> saved_tmpdir_;
  std::shared_ptr<PreviousHook> previous_ = std::make_shared<PreviousHook>();
  util::ManualClock clock_{sys_days{2025y / January / 31} + 8h + 15min + 2s + 500ms};
  util::ScopedClock use_clock_{clock_};
  log::Capture capture_;
};

TEST_F(CrashLog, WithoutLocalAppDataTheLineGoesUnderTheTemporaryDirectory) {
  const auto site = std::source_location::current();
  EXPECT_FALSE(contain_crash([&] { crash("store lock poisoned", site); }));

  const auto line = expected_line(site, "store lock poisoned");
  EXPECT_EQ(read_file(root_ / "Quorbin" / "panic.log"), line);
  EXPECT_TRUE(capture_.has(log::Level::Error, line));
  EXPECT_EQ(capture_.records().at(0).target, "quorbin_lib");
  // The Crash crash() threw is recorded once, not again at the boundary.
  EXPECT_THAT(previous_->messages, ::testing::ElementsAre("store lock poisoned"));
}

// A profile folder named in Cyrillic, as Windows names it after the user.
TEST_F(CrashLog, CrashesAppendUnderLocalAppDataCreatingItsFolders) {
  const auto local = root_ / u8"Users" / u8"Иван" / u8"AppData" / u8"Local";
  setenv("LOCALAPPDATA", local.c_str(), 1);
  EXPECT_EQ(crash_log_folder(), local / "Quorbin");
  const auto first = std::source_location::current();
  contain_crash([&] { crash("first", first); });
  const auto second = std::source_location::current();
  contain_crash([&] { crash("second", second); });

  EXPECT_EQ(read_file(local / "Quorbin" / "panic.log"), expected_line(first, "first") + expected_line(second, "second"));
  EXPECT_FALSE(fs::exists(root_ / "Quorbin"));
}

TEST_F(CrashLog, EmptyLocalAppDataCountsAsUnset) {
  setenv("LOCALAPPDATA", "", 1);
  const auto site = std::source_location::current();
  contain_crash([&] { crash("boom", site); });
  EXPECT_EQ(read_file(root_ / "Quorbin" / "panic.log"), expected_line(site, "boom"));
}

TEST_F(CrashLog, EscapingExceptionsAreCrashesRecordedAtTheBoundary) {
  struct Case {
    std::function<void()> body;
    std::optional<std::string> message;
  } cases[] = {
      {[] { throw std::runtime_error("disk gone"); }, "disk gone"},
      {[] { throw 42; }, std::nullopt},
  };
  std::string lines;
  for (const auto& c : cases) {
    const auto site = std::source_location::current();
    EXPECT_FALSE(contain_crash(c.body, site));
    lines += expected_line(site, c.message.value_or("<non-string panic>"));
  }
  EXPECT_EQ(read_file(root_ / "Quorbin" / "panic.log"), lines);
  EXPECT_THAT(previous_->messages, ::testing::ElementsAre("disk gone", std::nullopt));
}

TEST_F(CrashLog, UnwritableCrashLogIsSkippedButTheLineIsLoggedAndThePreviousHookRuns) {
  // A regular file where the folder would go, and a folder where the file would go: the first
  // stops the folder's creation, the second the file's opening.
  std::ofstream(root_ / "blocked").put('x');
  fs::create_directories(root_ / "taken" / "Quorbin" / "panic.log");
  for (const auto* local : {"blocked", "taken"}) {
    SCOPED_TRACE(local);
    setenv("LOCALAPPDATA", (root_ / local).c_str(), 1);
    const auto site = std::source_location::current();
    contain_crash([&] { crash(local, site); });
    EXPECT_TRUE(capture_.has(log::Level::Error, expected_line(site, local)));
  }
  EXPECT_EQ(read_file(root_ / "blocked"), "x");
  EXPECT_TRUE(fs::is_directory(root_ / "taken" / "Quorbin" / "panic.log"));
  EXPECT_THAT(previous_->messages, ::testing::ElementsAre("blocked", "taken"));
}

TEST_F(CrashLog, CrashesOnManyThreadsAtOnceEachLeaveOneWholeLine) {
  constexpr int kThreads = 8;
  constexpr int kCrashes = 25;
  std::atomic<int> contained{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kCrashes; ++i)
        if (!contain_crash([&] { crash(fmt::format("thread {} crash {} {}", t, i, std::string(200, 'x'))); }))
          ++contained;
    });
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(contained, kThreads * kCrashes);
  const std::regex whole(R"(\[2025-01-31T08:15:02Z\] PANIC at .+:\d+: thread \d crash \d+ x{200})");
  std::istringstream in(read_file(root_ / "Quorbin" / "panic.log"));
  int count = 0;
  for (std::string line; std::getline(in, line); ++count) ASSERT_TRUE(std::regex_match(line, whole)) << line;
  EXPECT_EQ(count, kThreads * kCrashes);
  EXPECT_EQ(previous_->messages.size(), std::size_t(kThreads * kCrashes));
}

TEST(CrashHook, CrashThrowsCrashEvenWhenAHookFails) {
  set_crash_hook([](const CrashReport&) { throw std::runtime_error("hook broke"); });
  EXPECT_THROW(
      {
        try {
          crash("invariant");
        } catch (const Crash& c) {
          EXPECT_STREQ(c.what(), "invariant");
          throw;
        }
      },
      Crash);
}

TEST(CrashHook, ABodyThatEndsIsNoCrash) {
  int runs = 0;
  EXPECT_TRUE(contain_crash([&] { ++runs; }));
  exit_on_crash([&] { ++runs; });
  EXPECT_EQ(runs, 2);
}

TEST(CrashHookDeathTest, CrashOnTheMainThreadEndsTheProcessWithCode101) {
  EXPECT_EXIT(exit_on_crash([] { crash("main loop failed"); }), ::testing::ExitedWithCode(kCrashExitCode),
              "crashed at .*crash_test\\.cpp:[0-9]+: main loop failed");
  EXPECT_EXIT(exit_on_crash([] { throw 7; }), ::testing::ExitedWithCode(101), "crashed at .*: <non-string panic>");
}

}  // namespace
}  // namespace quorbin
