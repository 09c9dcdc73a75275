#include <gtest/gtest.h>

#include "case_names.hpp"
#include "host/app_fixture.hpp"
#include "host/event_name.hpp"

namespace quorbin::host {
namespace {

using testing::context_with;
using testing::RecordingPage;
using testing::RunningApp;

TEST(Emit, ReachesEveryAttachedPageFromAnyThread) {
  RunningApp running(Builder{}, context_with({}));
  auto main = std::make_shared<RecordingPage>("main");
  auto settings = std::make_shared<RecordingPage>("settings");
  running.app().pages().attach(main);
  running.app().pages().attach(settings);
  App app = running.app();
  std::thread([&] { ASSERT_TRUE(app.emit("clipboard-updated", R"({"id":"x"})")); }).join();
  running.app().pages().detach(settings.get());
  ASSERT_TRUE(app.emit("dock:show-trigger", "null"));
  using Events = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(main->events(), (Events{{"clipboard-updated", R"({"id":"x"})"}, {"dock:show-trigger", "null"}}));
  EXPECT_EQ(settings->events(), (Events{{"clipboard-updated", R"({"id":"x"})"}}));
}

TEST(Emit, TheSeamFailsTheNextEmitOnlyAndNothingIsSent) {
  RunningApp running(Builder{}, context_with({}));
  auto page = std::make_shared<RecordingPage>("main");
  running.app().pages().attach(page);
  App app = running.app();
  app.fail_next_emit();
  EXPECT_FALSE(app.emit("dock:hide-request", "null"));
  EXPECT_TRUE(app.emit("dock:hide-request", "null"));
  EXPECT_EQ(page->events().size(), 1u);
}

TEST(Emit, FailsOnceTheApplicationHasStopped) {
  RunningApp running(Builder{}, context_with({}));
  App app = running.app();
  running.exit_and_wait(0);
  EXPECT_FALSE(app.emit("clipboard-updated", "null"));
}

struct NameCase {
  const char* name;
  bool valid;
};

class EventNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventNames, AreLettersDigitsAndFourMarks) { EXPECT_EQ(check_event_name(GetParam().name).has_value(), GetParam().valid); }

INSTANTIATE_TEST_SUITE_P(Cases, EventNames,
                         ::testing::Values(NameCase{"clipboard-updated", true}, NameCase{"dock:show-trigger", true},
                                           NameCase{"a/b_C9", true}, NameCase{"", false}, NameCase{"two words", false},
                                           NameCase{"dot.ted", false}, NameCase{"caf\xc3\xa9", false},
                                           NameCase{"star*", false}),
    quorbin::test::named_by([](const NameCase& c) { return c.name; }));

}  // namespace
}  // namespace quorbin::host
