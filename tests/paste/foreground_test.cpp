#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "paste/foreground.hpp"
#include "util/clock.hpp"

namespace quorbin::paste {
namespace {

namespace sim = os::sim;

std::vector<std::string> calls_of_interest() {
  std::vector<std::string> calls;
  for (const auto& entry : sim::journal())
    if (entry.call == "keybd_event" || entry.call == "AttachThreadInput" || entry.call == "SetForegroundWindow")
      calls.push_back(entry.call);
  return calls;
}

class ForegroundTest : public ::testing::Test {
 protected:
  util::ManualClock clock_;
  util::ScopedClock use_clock_{clock_};
  sim::Desktop desktop_;
  sim::App editor_ = desktop_.add_application({.image_name = "editor.exe"});
  sim::App other_ = desktop_.add_application({.image_name = "other.exe"});
};

TEST_F(ForegroundTest, ANullOrClosedWindowAnswersFalseAndSendsNothing) {
  sim::clear_journal();
  EXPECT_FALSE(force_foreground_window(nullptr));
  desktop_.close_application(editor_);
  EXPECT_FALSE(force_foreground_window(editor_.hwnd));
  EXPECT_TRUE(calls_of_interest().empty());
}

TEST_F(ForegroundTest, TheWindowInFrontAnswersTrueWithoutTheAltKey) {
  ASSERT_TRUE(desktop_.focus(editor_));
  sim::clear_journal();
  EXPECT_TRUE(force_foreground_window(editor_.hwnd));
  EXPECT_TRUE(calls_of_interest().empty());
}

TEST_F(ForegroundTest, AnotherProgramsWindowComesToTheFrontThroughAttachedInput) {
  ASSERT_TRUE(desktop_.focus(other_));
  sim::clear_journal();
  EXPECT_TRUE(force_foreground_window(editor_.hwnd));
  EXPECT_EQ(desktop_.foreground(), editor_.hwnd);
  EXPECT_EQ(calls_of_interest(),
            (std::vector<std::string>{"keybd_event", "keybd_event", "AttachThreadInput", "AttachThreadInput",
                                      "SetForegroundWindow", "AttachThreadInput", "AttachThreadInput"}));
  // Every attachment is undone: the next call from this thread starts unattached.
  auto attach = sim::journal_of("AttachThreadInput");
  EXPECT_EQ(attach[0].args.substr(0, attach[0].args.rfind(',')), attach[3].args.substr(0, attach[3].args.rfind(',')));
  EXPECT_EQ(attach[1].args.substr(0, attach[1].args.rfind(',')), attach[2].args.substr(0, attach[2].args.rfind(',')));
}

TEST_F(ForegroundTest, AWindowOfTheCallingThreadNeedsNoAttachmentToItself) {
  ASSERT_TRUE(desktop_.focus(other_));
  os::HWND own = os::CreateWindowExW(0, u"STATIC", u"own", os::WS_POPUP | os::WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                     nullptr, nullptr, nullptr);
  ASSERT_NE(own, nullptr);
  sim::clear_journal();
  EXPECT_TRUE(force_foreground_window(own));
  EXPECT_EQ(desktop_.foreground(), own);
  EXPECT_EQ(calls_of_interest(), (std::vector<std::string>{"keybd_event", "keybd_event", "AttachThreadInput",
                                                           "SetForegroundWindow", "AttachThreadInput"}));
  os::DestroyWindow(own);
}

}  // namespace
}  // namespace quorbin::paste
