// Other programs on the clipboard through the control API: copies, delayed rendering, a held
// clipboard and the pastes that Ctrl+V makes an application do.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "conformance/clipboard_fixture.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

using os::testing::bytes_of;
using os::testing::text_of;

class SimClipboard : public ::testing::Test {
 protected:
  void TearDown() override { desktop_.reset(); }
  Desktop desktop_;
};

std::string read_registered(const char16_t* name) {
  EXPECT_TRUE(OpenClipboard(nullptr));
  auto bytes = bytes_of(GetClipboardData(RegisterClipboardFormatW(name)));
  CloseClipboard();
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(SimClipboard, AnApplicationCopiesTheFormatsItIsGiven) {
  App app = desktop_.add_application();
  ASSERT_TRUE(desktop_.copy(app, {clip::html("<b>hi</b>"), clip::rtf("{\\rtf1 hi}"), clip::text("hi")}));
  EXPECT_EQ(GetClipboardOwner(), app.hwnd);
  std::string html = read_registered(u"HTML Format");
  EXPECT_NE(html.find("StartFragment:"), std::string::npos);
  auto start = html.find("<!--StartFragment-->") + 20;
  EXPECT_EQ(html.substr(start, 9), "<b>hi</b>");
  auto offset = std::stoul(html.substr(html.find("StartFragment:") + 14, 10));
  EXPECT_EQ(offset, start);
  EXPECT_EQ(read_registered(u"Rich Text Format"), "{\\rtf1 hi}");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(text_of(GetClipboardData(CF_UNICODETEXT)), u"hi");
  CloseClipboard();
}

TEST_F(SimClipboard, CopiedFilesReadBackThroughDragQueryFile) {
  App app = desktop_.add_application({.image_name = "explorer.exe"});
  ASSERT_TRUE(desktop_.copy(app, {clip::files({"C:\\Users\\u\\a.txt", "C:\\Users\\u\\b.png"})}));
  ASSERT_TRUE(OpenClipboard(nullptr));
  auto drop = static_cast<HDROP>(GetClipboardData(CF_HDROP));
  ASSERT_EQ(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  WCHAR path[260];
  DragQueryFileW(drop, 1, path, 260);
  EXPECT_EQ(std::u16string(path), u"C:\\Users\\u\\b.png");
  CloseClipboard();
}

// Windows reads past the block for a list's closing NUL; the simulation reads nothing outside
// the memory it handed out, so a list cut short ends with the block and counts no path.
TEST_F(SimClipboard, DragQueryFileReadsNothingPastTheBlock) {
  HGLOBAL block = os::testing::drop_list(u"C:\\cut");
  EXPECT_EQ(DragQueryFileW(static_cast<HDROP>(block), 0xFFFFFFFF, nullptr, 0), 0u);
  GlobalFree(block);
}

TEST_F(SimClipboard, ADelayedCopyIsRenderedWhenReadAndBeforeTheApplicationCloses) {
  App app = desktop_.add_application();
  ASSERT_TRUE(desktop_.copy(app, {clip::delayed(clip::text("later")), clip::delayed(clip::rtf("{\\rtf1 x}"))}));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(text_of(GetClipboardData(CF_UNICODETEXT)), u"later");
  CloseClipboard();
  EXPECT_EQ(desktop_.render_requests(app), 1);
  desktop_.close_application(app);
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  EXPECT_EQ(read_registered(u"Rich Text Format"), "{\\rtf1 x}");
}

TEST_F(SimClipboard, AHeldClipboardCannotBeOpenedUntilReleased) {
  App app = desktop_.add_application();
  ASSERT_TRUE(desktop_.hold_clipboard(app));
  EXPECT_EQ(GetOpenClipboardWindow(), app.hwnd);
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  App other = desktop_.add_application({.image_name = "other.exe"});
  EXPECT_FALSE(desktop_.copy(other, {clip::text("no")}));
  desktop_.release_clipboard(app);
  EXPECT_TRUE(OpenClipboard(nullptr));
  CloseClipboard();
}

TEST_F(SimClipboard, CtrlVMakesTheApplicationInFrontReadTheClipboard) {
  App app = desktop_.add_application();
  ASSERT_TRUE(os::testing::put_text(nullptr, u"pasted"));
  desktop_.type_text("x");
  desktop_.press({VK_CONTROL, 'V'});
  auto pastes = desktop_.pastes(app);
  ASSERT_EQ(pastes.size(), 1u);
  EXPECT_TRUE(pastes[0].opened);
  EXPECT_EQ(pastes[0].format, CF_UNICODETEXT);
  EXPECT_EQ(desktop_.typed_text(app), u"xpasted");
}

TEST_F(SimClipboard, APasteWhileAnotherProgramHoldsTheClipboardReadsNothing) {
  App holder = desktop_.add_application({.image_name = "holder.exe"});
  App editor = desktop_.add_application();
  ASSERT_TRUE(desktop_.hold_clipboard(holder));
  desktop_.press({VK_CONTROL, 'V'});
  auto pastes = desktop_.pastes(editor);
  ASSERT_EQ(pastes.size(), 1u);
  EXPECT_FALSE(pastes[0].opened);
  desktop_.release_clipboard(holder);
}

// The program's own window renders on demand while Ctrl is held, as a paste queue does.
TEST_F(SimClipboard, ThePastingApplicationWaitsForTheProgramsRenderWithCtrlStillDown) {
  struct Seen {
    bool ctrl = false;
    HWND requester = nullptr;
    HWND foreground = nullptr;
  };
  Seen seen;
  std::atomic<bool> armed{false};
  std::thread program([&] {
    os::testing::handler = [&](HWND, UINT message, WPARAM wparam, LPARAM) -> std::optional<LRESULT> {
      if (message == WM_RENDERFORMAT) {
        seen = {(GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0, GetOpenClipboardWindow(), GetForegroundWindow()};
        SetClipboardData(static_cast<UINT>(wparam), os::testing::text_block(u"queued item"));
        PostQuitMessage(0);
        return 0;
      }
      return std::nullopt;
    };
    HWND queue = os::testing::make_message_window();
    OpenClipboard(queue);
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, nullptr);
    CloseClipboard();
    armed = true;
    armed.notify_all();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    DestroyWindow(queue);
  });
  armed.wait(false);
  App app = desktop_.add_application();
  desktop_.press({VK_CONTROL, 'V'});
  program.join();
  EXPECT_TRUE(seen.ctrl);
  EXPECT_EQ(seen.requester, app.hwnd);
  EXPECT_EQ(seen.foreground, app.hwnd);
  EXPECT_EQ(desktop_.typed_text(app), u"queued item");
}

// A 1 × 1 bitmap, 24 bits per pixel.
std::vector<BYTE> one_pixel_dib() {
  std::vector<BYTE> dib(44, 0);
  const std::uint32_t head[] = {40, 1, 1};
  std::memcpy(dib.data(), head, sizeof head);
  dib[12] = 1;
  dib[14] = 24;
  dib[40] = 0x30;
  return dib;
}

TEST_F(SimClipboard, AnImageCopiedOnlyAsADelayedDibStaysABitmapAfterTheApplicationCloses) {
  App app = desktop_.add_application({.image_name = "paint.exe"});
  ASSERT_TRUE(desktop_.copy(app, {clip::delayed(clip::dib(one_pixel_dib()))}));
  desktop_.close_application(app);
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
  ASSERT_TRUE(OpenClipboard(nullptr));
  BITMAP described{};
  EXPECT_EQ(GetObjectW(GetClipboardData(CF_BITMAP), sizeof described, &described), static_cast<int>(sizeof described));
  EXPECT_EQ(described.bmWidth, 1);
  CloseClipboard();
}

TEST_F(SimClipboard, AnApplicationPastesTheBitmapThatWasCopiedAsOne) {
  App source = desktop_.add_application({.image_name = "paint.exe"});
  ASSERT_TRUE(desktop_.copy(source, {clip::bitmap(one_pixel_dib())}));
  App target = desktop_.add_application({.image_name = "editor.exe", .paste_formats = {CF_DIB}});
  desktop_.press({VK_CONTROL, 'V'});
  auto pastes = desktop_.pastes(target);
  ASSERT_EQ(pastes.size(), 1u);
  ASSERT_EQ(pastes[0].format, CF_DIB);
  std::uint32_t width;
  std::memcpy(&width, pastes[0].bytes.data() + 4, 4);
  EXPECT_EQ(width, 1u);
}

}  // namespace
}  // namespace quorbin::os::sim
