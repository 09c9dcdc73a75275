#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <thread>

#include "case_names.hpp"
#include "clipboard/clipboard_contents.hpp"
#include "clipboard/html_block.hpp"
#include "image/bmp.hpp"
#include "image/png.hpp"
#include "os/win32.hpp"
#include "paste/paste_commands.hpp"
#include "paste/paste_fixture.hpp"
#include "queue_paste/held_clock.hpp"
#include "queue_paste/queue_session.hpp"
#include "queue_paste/queue_window.hpp"
#include "queue_paste/stepped_clock.hpp"

namespace quorbin::queue_paste {
namespace {

using namespace std::chrono_literals;
using log::Level;
using models::ContentType;
namespace sim = os::sim;
using test::eventually;

constexpr std::string_view kArmed = "queue_paste: clipboard armed, message loop running";
constexpr std::string_view kExit = "queue_paste: session exit";

class QueuePasteTest : public test::PasteTest {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.focus(editor_)); }

  // The queue thread is detached: a running session is told to end, and the test waits for its
  // last record. The thread may still read the clock on its way out, which is why the clock
  // lives as long as the process.
  void TearDown() override {
    if (queue_session_running()) {
      std::size_t exits = count(Level::Debug, kExit);
      if (os::HWND window = queue_window()) post_queue_message(window, QUEUE_STOP_MESSAGE);
      EXPECT_TRUE(logged(Level::Debug, kExit, exits + 1));
    }
  }

  std::size_t count(Level level, std::string_view message) {
    std::size_t n = 0;
    for (const auto& record : logs_.records()) n += record.level == level && record.message == message;
    return n;
  }
  bool logged(Level level, std::string_view message, std::size_t times = 1) {
    return eventually([&] { return count(level, message) >= times; });
  }
  bool logged_starting(Level level, std::string_view prefix) {
    return eventually([&] {
      for (const auto& record : logs_.records())
        if (record.level == level && record.message.starts_with(prefix)) return true;
      return false;
    });
  }

  // Starts a queue of the given texts and waits until it is armed.
  void queue_texts(const std::vector<std::string>& texts) {
    std::vector<std::string> ids;
    for (const auto& text : texts) ids.push_back(store_item(ContentType::PlainText, text));
    start(ids);
  }
  void start(const std::vector<std::string>& ids) {
    std::size_t armed = count(Level::Debug, kArmed);
    paste::paste_sequence(state(), app(), ids);
    ASSERT_TRUE(logged(Level::Debug, kArmed, armed + 1));
  }

  // One Ctrl+V in the editor; waits until the next item is announced or the session ended. The
  // editor holds the clipboard open until the keystroke returns, and the queue thread, told to
  // announce the next item meanwhile, retries its arming: its pauses last until then.
  void ctrl_v() {
    std::size_t armings = count(Level::Debug, "queue_paste: armed clipboard with format 13") +
                          count(Level::Debug, "queue_paste: armed clipboard with format 8");
    std::size_t exits = count(Level::Debug, kExit);
    held_.hold();
    desktop_.press({os::VK_CONTROL, 'V'});
    held_.release();
    ASSERT_TRUE(eventually([&] {
      return count(Level::Debug, "queue_paste: armed clipboard with format 13") +
                     count(Level::Debug, "queue_paste: armed clipboard with format 8") >
                 armings ||
             count(Level::Debug, kExit) > exits;
    }));
  }

  os::HWND queue_window() {
    for (const auto& window : desktop_.windows())
      if (window.class_name == "QuorbinQueueWnd") return window.hwnd;
    return nullptr;
  }

  bool queue_paused() { return state().monitor->queue_paused->load(); }

  static test::HeldClock& process_clock() {
    static test::HeldClock* const clock = new test::HeldClock;
    return *clock;
  }
  test::HeldClock& held_ = process_clock();
  util::ScopedClock use_held_{held_};

  sim::App editor_ = desktop_.add_application({.image_name = "editor.exe"});
  sim::App other_ = desktop_.add_application({.image_name = "other.exe"});
};

TEST_F(QueuePasteTest, ThreeItemsArePastedByThreeCtrlV) {
  queue_texts({"first ", "second ", "third"});
  EXPECT_TRUE(logs_.has(Level::Info, "queue_paste: armed with 3 items"));
  EXPECT_TRUE(queue_paused());
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"first ");
  ctrl_v();
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"first second third");
  for (int n = 1; n <= 3; ++n)
    EXPECT_TRUE(logs_.has(Level::Info, fmt::format("queue_paste: rendered item {}/3 (PlainText) ok=true", n)));
  ASSERT_TRUE(logged(Level::Debug, kExit));
  EXPECT_FALSE(queue_paused());
  EXPECT_FALSE(queue_session_running());
  EXPECT_EQ(test::clipboard_text(), u"third");
}

TEST_F(QueuePasteTest, AReaderWithoutCtrlOrShiftGetsNothingAndTheItemStays) {
  queue_texts({"kept", "next"});
  ASSERT_TRUE(os::OpenClipboard(nullptr));
  EXPECT_EQ(os::GetClipboardData(os::CF_UNICODETEXT), nullptr);
  os::CloseClipboard();
  EXPECT_TRUE(logged_starting(Level::Info, "queue_paste: refusing render (ctrl=false shift=false req_pid=0 "));
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"kept");
}

TEST_F(QueuePasteTest, AReaderWithoutAnOwnerWindowIsServedWhileShiftIsHeld) {
  queue_texts({"by shift", "next"});
  std::vector<sim::Key> down{{os::VK_SHIFT, false}}, up{{os::VK_SHIFT, true}};
  desktop_.type(down);
  auto text = test::clipboard_text();
  desktop_.type(up);
  EXPECT_EQ(text, u"by shift");
  EXPECT_TRUE(logs_.has(Level::Info, "queue_paste: rendered item 1/2 (PlainText) ok=true"));
}

TEST_F(QueuePasteTest, AReaderOfAnotherProcessThanTheOneInFrontIsRefused) {
  queue_texts({"for the editor", "next"});
  os::DWORD spy = desktop_.add_process("spy.exe");
  std::vector<sim::Key> down{{os::VK_CONTROL, false}}, up{{os::VK_CONTROL, true}};
  desktop_.type(down);
  bool got_data = true;
  std::thread([&] {
    desktop_.run_as(spy);
    os::HWND window = os::CreateWindowExW(0, u"STATIC", nullptr, 0, 0, 0, 0, 0, os::HWND_MESSAGE, nullptr, nullptr,
                                          nullptr);
    if (os::OpenClipboard(window)) {
      got_data = os::GetClipboardData(os::CF_UNICODETEXT) != nullptr;
      os::CloseClipboard();
    }
    os::DestroyWindow(window);
  }).join();
  desktop_.type(up);
  EXPECT_FALSE(got_data);
  EXPECT_TRUE(logged_starting(Level::Info, "queue_paste: refusing render (ctrl=true shift=false req_pid="));
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"for the editor");
}

TEST_F(QueuePasteTest, ARequestForAnotherFormatKeepsTheHead) {
  queue_texts({"head", "tail"});
  std::vector<sim::Key> down{{os::VK_CONTROL, false}}, up{{os::VK_CONTROL, true}};
  desktop_.type(down);
  os::SendMessageW(queue_window(), os::WM_RENDERFORMAT, os::CF_DIB, 0);
  desktop_.type(up);
  EXPECT_TRUE(logs_.has(Level::Debug, "queue_paste: format 8 requested but front is PlainText — ignoring (likely sniffer)"));
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"head");
  EXPECT_TRUE(logs_.has(Level::Info, "queue_paste: rendered item 1/2 (PlainText) ok=true"));
}

TEST_F(QueuePasteTest, SixtySecondsWithoutAPasteEndTheSession) {
  queue_texts({"one", "two"});
  held_.advance(59s);
  ctrl_v();
  held_.advance(59s);  // the idle time started anew with the paste
  EXPECT_TRUE(queue_session_running());
  held_.advance(1s);
  ASSERT_TRUE(logged(Level::Debug, "queue_paste: idle timeout"));
  ASSERT_TRUE(logged(Level::Debug, kExit));
  EXPECT_FALSE(queue_session_running());
  EXPECT_FALSE(queue_paused());
}

TEST_F(QueuePasteTest, AnotherProgramTakingTheClipboardEndsTheSession) {
  queue_texts({"one", "two", "three"});
  ctrl_v();
  ASSERT_TRUE(desktop_.copy(other_, {sim::clip::text("someone else")}));
  ASSERT_TRUE(logged(Level::Debug, "queue_paste: clipboard ownership lost — exiting"));
  ASSERT_TRUE(logged(Level::Debug, kExit));
  EXPECT_FALSE(queue_session_running());
  EXPECT_FALSE(queue_paused());
  EXPECT_EQ(test::clipboard_text(), u"someone else");
}

struct SettingCase {
  bool paused_before;
  bool paused_during;  // what the user switches to while the queue runs
};

class QueueMonitorState : public QueuePasteTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(QueueMonitorState, TheUsersMonitoringSettingOutlivesTheQueue) {
  state().monitor->paused->store(GetParam().paused_before);
  queue_texts({"only"});
  EXPECT_FALSE(clipboard::monitoring_enabled(*state().monitor));
  state().monitor->paused->store(GetParam().paused_during);
  EXPECT_FALSE(clipboard::monitoring_enabled(*state().monitor));
  ctrl_v();
  ASSERT_TRUE(logged(Level::Debug, kExit));
  EXPECT_EQ(state().monitor->paused->load(), GetParam().paused_during);
  EXPECT_EQ(clipboard::monitoring_enabled(*state().monitor), !GetParam().paused_during);
}

INSTANTIATE_TEST_SUITE_P(Settings, QueueMonitorState,
                         ::testing::Values(SettingCase{true, true}, SettingCase{false, false}, SettingCase{true, false},
                                           SettingCase{false, true}),
    quorbin::test::named_by([](const SettingCase& c) { return fmt::format("paused {} then {}", c.paused_before, c.paused_during); }));

TEST_F(QueuePasteTest, ANewQueueRetiresTheRunningOneWithoutEndingItself) {
  queue_texts({"old one", "old two"});
  queue_texts({"new one ", "new two"});
  // The old window was told to end (or lost the clipboard to the new one) and closed nothing.
  ASSERT_TRUE(logged(Level::Debug, kExit));
  EXPECT_TRUE(queue_session_running());
  EXPECT_TRUE(queue_paused());
  ctrl_v();
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"new one new two");
  EXPECT_TRUE(logs_.has(Level::Info, "queue_paste: rendered item 2/2 (PlainText) ok=true"));
  ASSERT_TRUE(logged(Level::Debug, kExit, 2));
  EXPECT_FALSE(queue_paused());
}

TEST_F(QueuePasteTest, RichTextIsPastedAsItsDocumentsTextAndHtmlAsItsText) {
  std::vector<std::string> ids{store_item(ContentType::RichText, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b Bold}", "Arial;Bold"),
                               store_item(ContentType::Html, "<p> and <i>more</i> &amp;&nbsp;<b>less</b></p><div>next</div>")};
  start(ids);
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"Bold");
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"Boldand more &\u00A0less\r\nnext");
}

TEST_F(QueuePasteTest, AWholeClipboardBlockIsPastedAsItsFragmentsText) {
  start({store_item(ContentType::Html, quorbin::test::browser_html_block("<p>Hello &amp; world</p>"))});
  ctrl_v();
  EXPECT_EQ(desktop_.typed_text(editor_), u"Hello & world");
}

TEST_F(QueuePasteTest, AnImageIsOfferedAsA24BitDibWithoutAlpha) {
  sim::App painter = desktop_.add_application({.image_name = "paint.exe", .paste_formats = {os::CF_DIB}});
  ASSERT_TRUE(desktop_.focus(painter));
  image::Image picture(3, 2, image::PixelFormat::Rgba8);
  for (std::size_t i = 0; i < picture.pixels().size(); ++i) picture.pixels()[i] = std::uint8_t(40 + i * 9);
  start({store_item(ContentType::Image, *image::encode_png(picture))});
  ctrl_v();
  ASSERT_EQ(desktop_.pastes(painter).size(), 1u);
  const std::vector<os::BYTE> dib = desktop_.pastes(painter)[0].bytes;
  os::BITMAPINFOHEADER header{};
  ASSERT_GE(dib.size(), sizeof header);
  std::memcpy(&header, dib.data(), sizeof header);
  EXPECT_EQ(header.biBitCount, 24);
  auto decoded = image::decode_dib(std::string(dib.begin(), dib.end()));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->format(), image::PixelFormat::Rgb8);
  for (std::uint32_t x = 0; x < 3; ++x) EXPECT_EQ(decoded->row(1)[3 * x], picture.row(1)[4 * x]);
  EXPECT_TRUE(logs_.has(Level::Info, "queue_paste: rendered item 1/1 (Image) ok=true"));
}

TEST_F(QueuePasteTest, FilesAreLeftOutOfTheQueue) {
  std::vector<std::string> ids{store_item(ContentType::FileUrl, "C:\\a.txt"), store_item(ContentType::PlainText, "a"),
                               store_item(ContentType::PlainText, "b"), "not an id"};
  start(ids);
  EXPECT_TRUE(logs_.has(Level::Warn, "paste_sequence: dropped 1 unsupported items from queue"));
  EXPECT_TRUE(logs_.has(Level::Info, "queue_paste: armed with 2 items"));
}

TEST_F(QueuePasteTest, NothingToQueueChangesNothing) {
  remember(other_.hwnd);
  paste::paste_sequence(state(), app(), std::vector<std::string>{store_item(ContentType::FileUrl, "C:\\a.txt")});
  paste::paste_sequence(state(), app(), std::vector<std::string>{});
  EXPECT_FALSE(queue_session_running());
  EXPECT_FALSE(queue_paused());
  std::lock_guard lock(state().previous_foreground->mutex);
  EXPECT_EQ(state().previous_foreground->value, other_.hwnd);
}

// A paste by a program that keeps the clipboard open a while after it has read the text, on a
// thread of its own in the process in front; the test says when it closes.
class HoldingReader {
 public:
  HoldingReader(sim::Desktop& desktop, os::DWORD pid, test::SteppedClock& clock)
      : clock_(clock), thread_([this, &desktop, pid] { run(desktop, pid); }) {}
  ~HoldingReader() {
    close();
    thread_.join();
  }
  // A queue thread that fails to answer sleeps on the clock: a second of it passes, so that a
  // failing test ends.
  std::u16string text() {
    if (read_.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) clock_.advance(std::chrono::seconds(1));
    return read_.get();
  }
  // Returns once the reader has closed the clipboard.
  void close() {
    if (closed_) return;
    closed_ = true;
    closing_.set_value();
    done_.get_future().wait();
  }

 private:
  void run(sim::Desktop& desktop, os::DWORD pid) {
    desktop.run_as(pid);
    os::HWND window = os::CreateWindowExW(0, u"STATIC", nullptr, 0, 0, 0, 0, 0, os::HWND_MESSAGE, nullptr, nullptr,
                                          nullptr);
    std::u16string text = u"(not opened)";
    bool opened = os::OpenClipboard(window);
    if (opened) {
      text = u"(no text)";
      if (os::HANDLE data = os::GetClipboardData(os::CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const char16_t*>(os::GlobalLock(data))) {
          text = units;
          os::GlobalUnlock(data);
        }
      }
    }
    read_promise_.set_value(text);
    closing_.get_future().wait();
    if (opened) os::CloseClipboard();
    done_.set_value();
    os::DestroyWindow(window);
  }

  test::SteppedClock& clock_;
  std::promise<std::u16string> read_promise_;
  std::future<std::u16string> read_ = read_promise_.get_future();
  std::promise<void> closing_;
  std::promise<void> done_;
  bool closed_ = false;
  std::thread thread_;
};

struct RearmCase {
  std::chrono::milliseconds hold;         // how long the reader keeps the clipboard open
  std::chrono::milliseconds after_close;  // from its close to the next press
};

// Presses of a held Ctrl+V that do not wait for the queue: time passes only as the test says, and
// before each press the queue thread has taken every wake-up that was due by then.
class QueueRearm : public QueuePasteTest, public ::testing::WithParamInterface<RearmCase> {
 protected:
  void TearDown() override {
    stepped_.advance(std::chrono::seconds(1));  // a re-arm still waiting gives up
    QueuePasteTest::TearDown();
  }

  std::size_t armings() { return count(Level::Debug, "queue_paste: armed clipboard with format 13"); }

  // The queue thread has announced the next item, or sleeps until a time still to come.
  bool settled(std::size_t armings_before) {
    return eventually([&] { return armings() > armings_before || stepped_.sleeping_into_future(); });
  }

  static test::SteppedClock& stepped_clock() {
    static test::SteppedClock* const clock = new test::SteppedClock;
    return *clock;
  }
  test::SteppedClock& stepped_ = stepped_clock();
  util::ScopedClock use_stepped_{stepped_};
};

TEST_P(QueueRearm, EachPressOfAHeldCtrlVGetsTheNextItem) {
  const RearmCase& c = GetParam();
  queue_texts({"one", "two", "three"});
  std::vector<sim::Key> down{{os::VK_CONTROL, false}}, up{{os::VK_CONTROL, true}};
  desktop_.type(down);
  std::vector<std::u16string> pasted;
  for (int press = 1; press <= 3; ++press) {
    const std::size_t before = armings();
    HoldingReader reader(desktop_, editor_.pid, stepped_);
    pasted.push_back(reader.text());
    if (press == 3) break;
    // Told to announce the next item while the reader holds the clipboard, the queue waits.
    ASSERT_TRUE(stepped_.wait_for_sleeper());
    stepped_.advance(c.hold);
    ASSERT_TRUE(settled(before));
    reader.close();
    stepped_.advance(c.after_close);
    ASSERT_TRUE(settled(before));
  }
  desktop_.type(up);
  EXPECT_EQ(pasted, (std::vector<std::u16string>{u"one", u"two", u"three"}));
  EXPECT_TRUE(logged(Level::Debug, kExit));
}

INSTANTIATE_TEST_SUITE_P(
    Readers, QueueRearm,
    // Presses 33 ms apart, the keyboard's fastest repeat, and a slow reader whose next press
    // comes 33 ms after it is done, well within the half second that the arming keeps trying.
    ::testing::Values(RearmCase{2ms, 31ms}, RearmCase{20ms, 13ms}, RearmCase{430ms, 33ms}),
    quorbin::test::named_by([](const RearmCase& c) {
      return fmt::format("held {} ms, next press {} ms later", c.hold.count(), c.after_close.count());
    }));

}  // namespace
}  // namespace quorbin::queue_paste
