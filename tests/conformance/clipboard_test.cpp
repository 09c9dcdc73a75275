#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

#include "conformance/clipboard_fixture.hpp"
#include "os/win32.hpp"
#include "conformance/wine.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os {
namespace {

using testing::bytes_of;
using testing::put_text;
using testing::text_block;
using testing::text_of;

constexpr UINT kRun = WM_APP + 50;

// Another program's window on its own thread; run() executes work there, as that program.
class OtherProgram {
 public:
  explicit OtherProgram(testing::Handler extra = {})
      : thread_([this, extra](HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) -> std::optional<LRESULT> {
          if (message == kRun) {
            (*reinterpret_cast<std::function<void(HWND)>*>(lparam))(hwnd);
            return 0;
          }
          if (message == WM_RENDERFORMAT) {
            ++renders;
            rendered_on = GetCurrentThreadId();
            opened_by_requester = GetOpenClipboardWindow();
            if (!render_text.empty()) SetClipboardData(static_cast<UINT>(wparam), text_block(render_text));
            return 0;
          }
          if (message == WM_DESTROYCLIPBOARD) {
            ++destroy_notices;
            return 0;
          }
          return extra ? extra(hwnd, message, wparam, lparam) : std::nullopt;
        }) {}
  HWND hwnd() const { return thread_.hwnd(); }
  DWORD id() const { return thread_.id(); }
  void run(std::function<void(HWND)> work) { SendMessageW(hwnd(), kRun, 0, reinterpret_cast<LPARAM>(&work)); }
  void stop() { thread_.stop(); }

  std::atomic<int> renders{0};
  std::atomic<int> destroy_notices{0};
  std::atomic<DWORD> rendered_on{0};
  std::atomic<HWND> opened_by_requester{nullptr};
  std::u16string render_text;

 private:
  testing::WindowThread thread_;
};

void announce_delayed_text(OtherProgram& other) {
  other.run([](HWND hwnd) {
    ASSERT_TRUE(OpenClipboard(hwnd));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
    ASSERT_TRUE(CloseClipboard());
  });
}

std::vector<UINT> enumerate() {
  std::vector<UINT> out;
  for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) out.push_back(f);
  return out;
}

TEST(Clipboard, CallsThatNeedItOpenFailWhileItIsClosed) {
  struct Case {
    const char* call;
    std::function<bool()> failed;
  };
  std::vector<Case> cases = {
      {"CloseClipboard", [] { return !CloseClipboard(); }},
      {"EmptyClipboard", [] { return !EmptyClipboard(); }},
      {"GetClipboardData", [] { return GetClipboardData(CF_UNICODETEXT) == nullptr; }},
      {"SetClipboardData", [] { return SetClipboardData(CF_UNICODETEXT, nullptr) == nullptr; }},
      {"EnumClipboardFormats", [] { return EnumClipboardFormats(0) == 0; }},
  };
  for (const auto& c : cases) {
    SetLastError(0);
    EXPECT_TRUE(c.failed()) << c.call;
    EXPECT_EQ(GetLastError(), ERROR_CLIPBOARD_NOT_OPEN) << c.call;
  }
  HWND gone = testing::make_message_window();
  DestroyWindow(gone);
  SetLastError(0);
  EXPECT_FALSE(OpenClipboard(gone));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(Clipboard, HeldOpenByAnotherProgramItCannotBeOpened) {
  OtherProgram other;
  other.run([](HWND hwnd) { ASSERT_TRUE(OpenClipboard(hwnd)); });
  EXPECT_EQ(GetOpenClipboardWindow(), other.hwnd());
  SetLastError(0);
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, nullptr), nullptr);
  other.run([](HWND) { ASSERT_TRUE(CloseClipboard()); });
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(CloseClipboard());
}

TEST(Clipboard, EmptyingMakesTheOpenWindowTheOwnerAndTellsThePreviousOne) {
  OtherProgram other;
  other.run([](HWND hwnd) { ASSERT_TRUE(put_text(hwnd, u"theirs")); });
  EXPECT_EQ(GetClipboardOwner(), other.hwnd());
  HWND mine = testing::make_message_window();
  ASSERT_TRUE(OpenClipboard(mine));
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(other.destroy_notices.load(), 1);
  EXPECT_EQ(GetClipboardOwner(), mine);
  EXPECT_EQ(CountClipboardFormats(), 0);
  ASSERT_TRUE(CloseClipboard());
  // Opened without a window, emptying leaves no owner at all.
  ASSERT_TRUE(put_text(nullptr, u"anonymous"));
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  DestroyWindow(mine);
}

TEST(Clipboard, TextGetsItsOtherEncodingsAndTheLocaleOnceClosed) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL text = text_block(u"h\u00e9\u20ac");
  EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, text), text);
  EXPECT_EQ(CountClipboardFormats(), 1);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(CountClipboardFormats(), 4);
  for (UINT f : {CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT, CF_LOCALE}) EXPECT_TRUE(IsClipboardFormatAvailable(f)) << f;

  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(enumerate(), (std::vector<UINT>{CF_UNICODETEXT, CF_LOCALE, CF_TEXT, CF_OEMTEXT}));
  EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
  if (!testing::wine_differs("GetClipboardData answers a copy, not the handle that was set")) {
    EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), text);
  }
  if (testing::ansi_is_1252()) {
    EXPECT_EQ(bytes_of(GetClipboardData(CF_TEXT)), (std::vector<BYTE>{'h', 0xE9, 0x80, 0}));
  }
  SetLastError(ERROR_ACCESS_DENIED);
  EXPECT_EQ(GetClipboardData(CF_HDROP), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);  // a missing format leaves the last error alone
  ASSERT_TRUE(CloseClipboard());
}

TEST(Clipboard, AnsiTextBecomesUnicodeText) {
  if (!testing::ansi_is_1252()) GTEST_SKIP() << "the text is Windows-1252";
  const char ansi[] = "caf\xE9";
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_NE(SetClipboardData(CF_TEXT, testing::block_of(ansi, sizeof ansi)), nullptr);
  ASSERT_TRUE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(text_of(GetClipboardData(CF_UNICODETEXT)), u"caf\u00e9");
  ASSERT_TRUE(CloseClipboard());
}

TEST(Clipboard, TheSequenceNumberMovesWithChangesOnly) {
  ASSERT_TRUE(put_text(nullptr, u"one"));
  DWORD before = GetClipboardSequenceNumber();
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardSequenceNumber(), before);
  ASSERT_TRUE(put_text(nullptr, u"two"));
  EXPECT_NE(GetClipboardSequenceNumber(), before);
}

// A writer that records the number while it holds the clipboard open does not see the number
// that readers see: the formats converted at close move it again. Reads leave it alone.
TEST(Clipboard, SynthesisAtCloseMovesTheNumberAndReadsLeaveIt) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, text_block(u"written")), nullptr);
  DWORD written = GetClipboardSequenceNumber();
  ASSERT_TRUE(CloseClipboard());
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_LOCALE));
  DWORD closed = GetClipboardSequenceNumber();
  EXPECT_NE(closed, written);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_NE(GetClipboardData(CF_TEXT), nullptr);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardSequenceNumber(), closed);
}

TEST(Clipboard, TheClipboardOwnsItsDataAndFreesWhatItReplaces) {
  HGLOBAL first = text_block(u"first");
  HGLOBAL second = text_block(u"second");
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  SetClipboardData(CF_UNICODETEXT, first);
  SetClipboardData(CF_UNICODETEXT, second);
  EXPECT_EQ(GlobalSize(first), 0u);
  EXPECT_EQ(text_of(GetClipboardData(CF_UNICODETEXT)), u"second");
  ASSERT_TRUE(EmptyClipboard());
  EXPECT_EQ(GlobalSize(second), 0u);
  ASSERT_TRUE(CloseClipboard());
}

TEST(Clipboard, RegisteredFormatsKeepTheirNameWhateverTheCase) {
  UINT html = RegisterClipboardFormatW(u"HTML Format");
  EXPECT_GE(html, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormatW(u"html format"), html);
  EXPECT_NE(RegisterClipboardFormatW(u"Rich Text Format"), html);
  WCHAR name[64];
  EXPECT_EQ(GetClipboardFormatNameW(html, name, 64), 11);
  EXPECT_EQ(std::u16string(name), u"HTML Format");
  EXPECT_EQ(GetClipboardFormatNameW(html, name, 5), 4);
  EXPECT_EQ(std::u16string(name), u"HTML");
  EXPECT_EQ(GetClipboardFormatNameW(CF_UNICODETEXT, name, 64), 0);
  EXPECT_EQ(RegisterClipboardFormatW(u""), 0u);
}

TEST(Clipboard, ADelayedFormatIsRenderedByItsOwnerOnItsOwnThread) {
  OtherProgram other;
  other.render_text = u"late";
  announce_delayed_text(other);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  DWORD sequence = GetClipboardSequenceNumber();
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(text_of(data), u"late");
  EXPECT_EQ(other.renders.load(), 1);
  EXPECT_EQ(other.rendered_on.load(), other.id());
  EXPECT_EQ(other.opened_by_requester.load(), nullptr);
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), data);
  EXPECT_EQ(other.renders.load(), 1);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardSequenceNumber(), sequence);
}

TEST(Clipboard, ASynthesisedFormatAsksForItsSource) {
  OtherProgram other;
  other.render_text = u"abc";
  announce_delayed_text(other);
  HWND mine = testing::make_message_window();
  ASSERT_TRUE(OpenClipboard(mine));
  EXPECT_EQ(bytes_of(GetClipboardData(CF_TEXT)), (std::vector<BYTE>{'a', 'b', 'c', 0}));
  EXPECT_EQ(other.opened_by_requester.load(), mine);
  ASSERT_TRUE(CloseClipboard());
  DestroyWindow(mine);
}

TEST(Clipboard, AnOwnerThatDoesNotRenderGivesNothing) {
  OtherProgram other;
  announce_delayed_text(other);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
  EXPECT_EQ(other.renders.load(), 1);
  ASSERT_TRUE(CloseClipboard());
}

TEST(Clipboard, AnOwnerGoingAwayRendersAllItsFormatsFirst) {
  OtherProgram other([](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_RENDERALLFORMATS) return std::nullopt;
    if (OpenClipboard(hwnd)) {
      if (GetClipboardOwner() == hwnd) SetClipboardData(CF_UNICODETEXT, text_block(u"kept"));
      CloseClipboard();
    }
    return 0;
  });
  announce_delayed_text(other);
  other.stop();
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(text_of(GetClipboardData(CF_UNICODETEXT)), u"kept");
  ASSERT_TRUE(CloseClipboard());
}

TEST(Clipboard, DelayedFormatsNobodyRenderedGoWithTheirOwner) {
  OtherProgram other;
  announce_delayed_text(other);
  other.stop();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST(Clipboard, ListenersHearOfEachClosedChange) {
  HWND listener = testing::make_message_window();
  ASSERT_TRUE(AddClipboardFormatListener(listener));
  SetLastError(0);
  EXPECT_FALSE(AddClipboardFormatListener(listener));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  OtherProgram other;
  MSG msg;
  other.run([](HWND hwnd) {
    ASSERT_TRUE(OpenClipboard(hwnd));
    ASSERT_TRUE(EmptyClipboard());
    SetClipboardData(CF_UNICODETEXT, text_block(u"x"));
  });
  EXPECT_FALSE(PeekMessageW(&msg, listener, WM_CLIPBOARDUPDATE, WM_CLIPBOARDUPDATE, PM_REMOVE));
  other.run([](HWND) { CloseClipboard(); });
  ASSERT_EQ(GetMessageW(&msg, listener, WM_CLIPBOARDUPDATE, WM_CLIPBOARDUPDATE), TRUE);
  other.run([](HWND hwnd) {
    OpenClipboard(hwnd);
    CloseClipboard();
  });
  EXPECT_FALSE(PeekMessageW(&msg, listener, WM_CLIPBOARDUPDATE, WM_CLIPBOARDUPDATE, PM_REMOVE));
  EXPECT_TRUE(RemoveClipboardFormatListener(listener));
  EXPECT_FALSE(RemoveClipboardFormatListener(listener));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  DestroyWindow(listener);
}

TEST(Clipboard, OnlyTheThreadThatOpenedItSetsData) {
  QUORBIN_SKIP_UNDER_WINE("another thread of the process may set data on the open clipboard without an error");
  HWND mine = testing::make_message_window();
  ASSERT_TRUE(OpenClipboard(mine));
  HANDLE from_other = reinterpret_cast<HANDLE>(1);
  DWORD error = 0;
  std::thread([&] {
    from_other = SetClipboardData(CF_UNICODETEXT, nullptr);
    error = GetLastError();
  }).join();
  EXPECT_EQ(from_other, nullptr);
  EXPECT_EQ(error, ERROR_CLIPBOARD_NOT_OPEN);
  ASSERT_TRUE(CloseClipboard());
  DestroyWindow(mine);
}

}  // namespace
}  // namespace quorbin::os
