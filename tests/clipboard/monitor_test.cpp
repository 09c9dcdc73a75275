#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.hpp"
#include "clipboard/clipboard_access.hpp"
#include "clipboard/monitor_fixture.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

using namespace std::chrono_literals;
using log::Level;
using test::MonitorTest;
namespace sim = os::sim;

constexpr std::string_view kSelfWriteSkip = "clipboard monitor: within self-write window, skipping";
constexpr std::string_view kPausedSkip = "clipboard monitor: paused, skipping";

TEST_F(MonitorTest, ChangesInsideTheSelfWriteWindowAreSkippedAndTheFirstAfterItIsCaptured) {
  start_monitor();
  suppress_own_clipboard_write(*monitor_);
  clock_.advance(100ms);
  copy_text("at 100 ms");
  ASSERT_TRUE(logged(Level::Debug, kSelfWriteSkip, 1));
  clock_.advance(100ms);
  copy_text("at 200 ms");
  ASSERT_TRUE(logged(Level::Debug, kSelfWriteSkip, 2));
  clock_.advance(60ms);
  copy_text("at 260 ms");
  EXPECT_EQ(next_text(), "at 260 ms");
  EXPECT_EQ(test::count_records(logs_, Level::Debug, kSelfWriteSkip), 2u);
}

TEST_F(MonitorTest, ASecondOwnWriteExtendsTheWindow) {
  start_monitor();
  suppress_own_clipboard_write(*monitor_);
  clock_.advance(200ms);
  suppress_own_clipboard_write(*monitor_);
  clock_.advance(240ms);  // 440 ms: inside the second write's window, past the first's
  copy_text("inside");
  ASSERT_TRUE(logged(Level::Debug, kSelfWriteSkip));
  clock_.advance(20ms);
  copy_text("after");
  EXPECT_EQ(next_text(), "after");
}

TEST_F(MonitorTest, NotificationsDuringTheSettleBecomeOneCapture) {
  start_monitor();
  clock_.close_gate();
  copy_text("change 1");
  ASSERT_TRUE(clock_.wait_for_sleeper());
  for (int i = 2; i <= 10; ++i) copy_text("change " + std::to_string(i));
  clock_.let_one_through();
  EXPECT_EQ(next_text(), "change 10");
  EXPECT_TRUE(logs_.has(Level::Debug, "clipboard monitor: coalesced 9 extra event(s)"));
}

TEST_F(MonitorTest, AClipboardHeldOpenIsTriedThreeTimesThenGivenUp) {
  start_monitor();
  sim::App holder = desktop_.add_application({.image_name = "holder.exe"});
  clock_.close_gate();
  copy_text("unreachable");
  ASSERT_TRUE(clock_.wait_for_sleeper());
  ASSERT_TRUE(desktop_.hold_clipboard(holder));
  sim::clear_journal();
  auto settled_at = clock_.now_steady() + CAPTURE_SETTLE_DELAY;
  clock_.let_one_through();
  ASSERT_TRUE(logged(Level::Debug, "clipboard monitor: no recognizable content"));
  EXPECT_EQ(test::journal_count("OpenClipboard"), std::size_t(3 * CLIPBOARD_OPEN_TRIES));
  // 15, 30 and 45 ms after the three failed attempts.
  EXPECT_EQ(clock_.now_steady() - settled_at, 90ms);
  desktop_.release_clipboard(holder);
  copy_text("reachable");
  clock_.let_one_through();
  EXPECT_EQ(next_text(), "reachable");
}

TEST_F(MonitorTest, AFullChannelHoldsTheMonitorBackWithoutLosingCaptures) {
  start_monitor();
  // Each change is read before the next, so none is coalesced while the monitor can send.
  for (std::size_t i = 1; i <= CAPTURE_CHANNEL_CAPACITY + 1; ++i) {
    copy_text("capture " + std::to_string(i));
    ASSERT_TRUE(test::eventually([&] { return test::journal_count("QueryFullProcessImageNameW") == i; }));
  }
  // The monitor now waits in its send of capture 65: the next two changes queue up meanwhile.
  copy_text("queued 1");
  copy_text("queued 2");
  for (std::size_t i = 1; i <= CAPTURE_CHANNEL_CAPACITY + 1; ++i) ASSERT_EQ(next_text(), "capture " + std::to_string(i));
  EXPECT_EQ(next_text(), "queued 2");
  EXPECT_TRUE(logs_.has(Level::Debug, "clipboard monitor: coalesced 1 extra event(s)"));
}

TEST_F(MonitorTest, TheThreadEndsWhenThePipelineIsGone) {
  start_monitor();
  receiver_.reset();
  copy_text("nobody listens");
  ASSERT_TRUE(logged(Level::Warn, "clipboard monitor: receiver dropped, exiting"));
  monitor_->thread->join();
  EXPECT_EQ(test::journal_count("RemoveClipboardFormatListener"), 1u);
}

TEST_F(MonitorTest, AFailedListenerEndsTheThreadAndClosesTheChannel) {
  sim::inject_failure("AddClipboardFormatListener", os::ERROR_ACCESS_DENIED);
  auto [sender, receiver] = host::runtime::channel<CaptureMessage>(CAPTURE_CHANNEL_CAPACITY);
  auto handle = spawn_clipboard_monitor(std::move(sender), false);
  handle.thread->join();
  EXPECT_EQ(receiver.receive(), std::nullopt);
  EXPECT_TRUE(logs_.has(Level::Error, "clipboard monitor init failed: " + os::os_error_text(os::ERROR_ACCESS_DENIED)));
  EXPECT_EQ(test::journal_count("DestroyWindow"), 1u);
}

TEST_F(MonitorTest, StartedPausedItCapturesNothingUntilResumed) {
  start_monitor(/*paused=*/true);
  copy_text("while paused");
  ASSERT_TRUE(logged(Level::Debug, kPausedSkip));
  monitor_->paused->store(false);
  copy_text("resumed");
  EXPECT_EQ(next_text(), "resumed");
}

TEST_F(MonitorTest, PausingWhileAChangeSettlesDropsIt) {
  start_monitor();
  clock_.close_gate();
  copy_text("just before the switch");
  ASSERT_TRUE(clock_.wait_for_sleeper());
  monitor_->paused->store(true);
  clock_.let_one_through();
  ASSERT_TRUE(logged(Level::Debug, kPausedSkip));
  monitor_->paused->store(false);
  copy_text("after resuming");
  clock_.let_one_through();
  EXPECT_EQ(next_text(), "after resuming");
}

// What the clipboard writer does: mark, open, write, record the sequence while still open, close,
// record it again.
void write_own(const ClipboardMonitorHandle& monitor, os::UINT format, std::string_view bytes) {
  suppress_own_clipboard_write(monitor);
  ASSERT_TRUE(open_clipboard_with_retries());
  os::EmptyClipboard();
  os::HGLOBAL block = os::GlobalAlloc(os::GMEM_MOVEABLE, bytes.size());
  std::memcpy(os::GlobalLock(block), bytes.data(), bytes.size());
  os::GlobalUnlock(block);
  os::SetClipboardData(format, block);
  record_own_clipboard_write(monitor);
  close_clipboard_anonymously();
  record_own_clipboard_close(monitor);
}

std::string utf16_with_nul(std::u16string_view text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2) + std::string(2, '\0');
}

struct OwnWriteCase {
  std::string name;
  std::function<os::UINT()> format;
  std::string bytes;
};

void PrintTo(const OwnWriteCase& c, std::ostream* out) { *out << c.name; }

class MonitorOwnWrites : public MonitorTest, public ::testing::WithParamInterface<OwnWriteCase> {};

// Unicode text also gains formats that the system makes from it at close; the number the writer
// recorded must still be the one the reader sees.
TEST_P(MonitorOwnWrites, AnOwnWriteDrainedByAnEarlierChangesSettleIsNotCaptured) {
  start_monitor();
  clock_.close_gate();
  copy_text("someone else's copy");
  ASSERT_TRUE(clock_.wait_for_sleeper());
  // Inside the settle of that change the program writes a secret; its notification is coalesced.
  write_own(*monitor_, GetParam().format(), GetParam().bytes);
  clock_.let_one_through();
  ASSERT_TRUE(logged(Level::Debug, "clipboard monitor: own clipboard write, skipping"));
  EXPECT_TRUE(logs_.has(Level::Debug, "clipboard monitor: coalesced 1 extra event(s)"));
  clock_.advance(SELF_WRITE_WINDOW);
  copy_text("next copy");
  clock_.let_one_through();
  EXPECT_EQ(next_text(), "next copy");
}

INSTANTIATE_TEST_SUITE_P(
    Formats, MonitorOwnWrites,
    ::testing::Values(OwnWriteCase{"RichText", [] { return os::RegisterClipboardFormatW(u"Rich Text Format"); },
                                   "{\\rtf1 4111 1111 1111 1111}"},
                      OwnWriteCase{"UnicodeText", [] { return os::UINT(os::CF_UNICODETEXT); },
                                   utf16_with_nul(u"4111 1111 1111 1111")}),
    [](const auto& info) { return info.param.name; });

struct MarkerCase {
  std::u16string format;
  std::vector<std::uint8_t> bytes;
  bool captured;
};

class MonitorMarkers : public MonitorTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MonitorMarkers, DoNotRecordMarkersKeepTheCopyOutOfTheHistory) {
  start_monitor();
  ASSERT_TRUE(desktop_.copy(app_, {sim::clip::text("hunter2"), sim::clip::registered(GetParam().format, GetParam().bytes)}));
  if (GetParam().captured) {
    EXPECT_EQ(next_text(), "hunter2");
  } else {
    ASSERT_TRUE(logged(Level::Debug, "clipboard monitor: content excluded from history, skipping"));
    copy_text("ordinary");
    EXPECT_EQ(next_text(), "ordinary");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Markers, MonitorMarkers,
    ::testing::Values(MarkerCase{u"ExcludeClipboardContentFromMonitorProcessing", {0}, false},
                      MarkerCase{u"Clipboard Viewer Ignore", {}, false},
                      MarkerCase{u"CanIncludeInClipboardHistory", {0, 0, 0, 0}, false},
                      MarkerCase{u"CanIncludeInClipboardHistory", {1, 0, 0, 0}, true}),
    quorbin::test::named_by([](const MarkerCase& c) { return utf8::from_utf16_lossy(c.format); }));

TEST_F(MonitorTest, TheCaptureCarriesTheApplicationInFront) {
  start_monitor();
  ASSERT_TRUE(desktop_.focus(app_));
  copy_text("with a source");
  auto message = receiver_->receive();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->source_app, "notepad.exe");
  EXPECT_EQ(message->entry.content_type, models::ContentType::PlainText);
}

}  // namespace
}  // namespace quorbin::clipboard
