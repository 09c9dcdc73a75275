#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "util/clock.hpp"
#include "util/log.hpp"

namespace quorbin::log {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::Field;

// Every test runs in a process of its own, so each may install the facility from its own
// environment; the lines go to a temporary file instead of standard output.
class LogOutput : public ::testing::Test {
 protected:
  LogOutput() : file_(std::tmpfile()), output_(file_) {}
  ~LogOutput() override { std::fclose(file_); }

  std::string lines() {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, n);
    return text;
  }

  static void use_environment(const char* filter, const char* no_color) {
    auto set = [](const char* name, const char* value) { value ? setenv(name, value, 1) : unsetenv(name); };
    set("QUORBIN_LOG", filter);
    set("NO_COLOR", no_color);
  }

  util::ManualClock clock_{sys_days{2025y / January / 31} + 8h + 15min + 2s + 123456789ns};
  util::ScopedClock use_clock_{clock_};

 private:
  std::FILE* file_;
  ScopedOutput output_;
};

TEST_F(LogOutput, InstalledFilterAndNoColorShapeTheWrittenLines) {
  use_environment("warn", "1");
  init_from_environment();
  info("quorbin_lib::store", "dropped");
  warn("quorbin_lib::store", "kept {}", 1);
  clock_.advance(1500us);
  error("hyper", "also {}", "kept");
  EXPECT_EQ(lines(),
            "2025-01-31T08:15:02.123456Z  WARN quorbin_lib::store: kept 1\n"
            "2025-01-31T08:15:02.124956Z ERROR hyper: also kept\n");
}

TEST_F(LogOutput, ColourCodesStayWhenNoColorIsSetButEmpty) {
  use_environment(nullptr, "");
  init_from_environment();
  info("quorbin_lib", "hello");
  EXPECT_EQ(lines(), "2025-01-31T08:15:02.123456Z \x1b[32m INFO\x1b[0m quorbin_lib: hello\n");
}

TEST_F(LogOutput, EmptyFilterVariableLetsNoRecordThrough) {
  use_environment("", "1");
  init_from_environment();
  error("quorbin_lib", "lost");
  EXPECT_FALSE(enabled(Level::Error, "quorbin_lib"));
  EXPECT_EQ(lines(), "");
}

TEST_F(LogOutput, UnparsableFilterVariableMeansTheDefault) {
  use_environment("warn,nonsense", "1");
  init_from_environment();
  debug("quorbin_lib::paste", "own debug");
  debug("hyper", "foreign debug");
  info("hyper", "foreign info");
  EXPECT_EQ(lines(),
            "2025-01-31T08:15:02.123456Z DEBUG quorbin_lib::paste: own debug\n"
            "2025-01-31T08:15:02.123456Z  INFO hyper: foreign info\n");
}

TEST_F(LogOutput, DefaultFilterAppliesBeforeInit) {
  use_environment("error", "1");
  EXPECT_TRUE(enabled(Level::Debug, "quorbin_lib::store"));
  EXPECT_FALSE(enabled(Level::Debug, "hyper"));
  EXPECT_TRUE(enabled(Level::Info, "hyper"));
}

TEST_F(LogOutput, SecondInitKeepsWhatTheFirstInstalled) {
  use_environment("error", "1");
  init_from_environment();
  use_environment("trace", "1");
  init_from_environment();
  EXPECT_FALSE(enabled(Level::Warn, "quorbin_lib"));
  EXPECT_TRUE(enabled(Level::Error, "quorbin_lib"));
}

TEST_F(LogOutput, CaptureSeesEveryRecordButLeavesTheOutputAlone) {
  use_environment("warn", "1");
  init_from_environment();
  EXPECT_FALSE(enabled(Level::Trace, "hyper"));
  {
    Capture capture;
    EXPECT_TRUE(enabled(Level::Trace, "hyper"));
    trace("hyper", "quiet {}", 7);
    warn("quorbin_lib::paste", "loud");
    EXPECT_THAT(capture.records(),
                ElementsAre(AllOf(Field(&Record::level, Level::Trace), Field(&Record::target, "hyper"),
                                  Field(&Record::message, "quiet 7")),
                            AllOf(Field(&Record::level, Level::Warn), Field(&Record::target, "quorbin_lib::paste"),
                                  Field(&Record::message, "loud"))));
    EXPECT_TRUE(capture.has(Level::Trace, "quiet 7"));
    EXPECT_FALSE(capture.has(Level::Warn, "quiet 7"));
  }
  EXPECT_FALSE(enabled(Level::Trace, "hyper"));
  trace("hyper", "after");
  EXPECT_EQ(lines(), "2025-01-31T08:15:02.123456Z  WARN quorbin_lib::paste: loud\n");
}

TEST_F(LogOutput, LinesFromManyThreadsNeverInterleave) {
  use_environment("info", "1");
  init_from_environment();
  constexpr int kThreads = 8;
  constexpr int kRecords = 200;
  const std::string padding(300, 'x');
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRecords; ++i) info("quorbin_lib::worker", "thread {} record {} {}", t, i, padding);
    });
  for (auto& thread : threads) thread.join();

  const std::regex whole(R"(2025-01-31T08:15:02\.123456Z  INFO quorbin_lib::worker: thread (\d) record (\d+) x{300})");
  std::vector<int> next(kThreads, 0);
  std::istringstream in(lines());
  int count = 0;
  for (std::string line; std::getline(in, line); ++count) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, whole)) << line;
    // Each thread's records also arrive in the order it wrote them.
    int thread = std::stoi(match[1]);
    EXPECT_EQ(std::stoi(match[2]), next[thread]++);
  }
  EXPECT_EQ(count, kThreads * kRecords);
}

}  // namespace
}  // namespace quorbin::log
