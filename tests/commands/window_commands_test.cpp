#include <array>

#include "commands/command_fixture.hpp"
#include "commands/hit_region.hpp"
#include "os/win32/dwm.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/gdi.hpp"
#include "os/win32/window.hpp"

namespace quorbin::commands {
namespace {

class WindowCommands : public testing::CommandFixture {
 protected:
  os::RECT region_box() {
    os::RECT box{};
    os::HRGN region = os::sim::Desktop{}.window_region(hwnd("notifications"));
    if (region != nullptr) os::GetRgnBox(region, &box);
    return box;
  }
  bool visible(std::string_view label) { return *running_->app().get_window(label)->is_visible(); }
};

struct RegionCase {
  double scale;
  os::RECT box;
  int corner;
};

TEST(HitRegion, ToastsAreWidenedByAPixelAndRoundedHalfAwayFromZero) {
  for (auto c : {RegionCase{1.0, {9, 19, 311, 101}, 26}, {1.25, {12, 24, 389, 126}, 32}}) {
    auto p = physical_rect({10, 20, 300, 80}, c.scale);
    EXPECT_EQ(p, (PhysicalRect{c.box.left, c.box.top, c.box.right, c.box.bottom})) << c.scale;
    EXPECT_EQ(corner_ellipse(c.scale), c.corner);
  }
  EXPECT_EQ(to_physical(-2.5), -3);
  EXPECT_EQ(to_physical(std::nan("")), 0);
  EXPECT_EQ(to_physical(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(physical_rect({-1e300, 0, 0, 0}, 1.0).left, std::numeric_limits<int>::min());
}

TEST_F(WindowCommands, TheHitRegionIsTheToastsRoundedRectangle) {
  auto answer = call("set_notifications_hit_region", R"({"rects": [{"x": 10, "y": 20, "w": 300, "h": 80}]})");
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  // The region leaves out the right and bottom edge of the rectangle it was made from.
  auto box = region_box();
  EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array<os::LONG, 4>{9, 19, 310, 100}));
  auto created = os::sim::journal_of("CreateRoundRectRgn");
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].args, "9, 19, 311, 101, 26, 26");
}

TEST_F(WindowCommands, TwoOverlappingToastsGiveTheirUnionAndAnEmptyListRemovesIt) {
  ASSERT_TRUE(call("set_notifications_hit_region",
                   R"({"rects": [{"x": 0, "y": 0, "w": 100, "h": 50}, [50, 40, 100, 50]]})").ok);
  auto box = region_box();
  EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array<os::LONG, 4>{-1, -1, 150, 90}));
  os::HRGN region = os::sim::Desktop{}.window_region(hwnd("notifications"));
  EXPECT_TRUE(os::PtInRegion(region, 20, 20));
  EXPECT_TRUE(os::PtInRegion(region, 120, 70));
  EXPECT_FALSE(os::PtInRegion(region, 120, 10));
  ASSERT_TRUE(call("set_notifications_hit_region", R"({"rects": []})").ok);
  EXPECT_EQ(os::sim::Desktop{}.window_region(hwnd("notifications")), nullptr);
}

TEST_F(WindowCommands, TitleBarColoursArePassedAsColorrefs) {
  auto answer = call("set_titlebar_colors",
                     R"({"label": "settings", "background": 726325, "foreground": 4294967295, "border": 16711680})");
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  auto colour = [&](os::DWORD attribute) {
    auto bytes = os::sim::Desktop{}.dwm_attribute(hwnd("settings"), attribute);
    EXPECT_TRUE(bytes && bytes->size() == 4);
    return bytes ? *bytes : std::vector<os::BYTE>{};
  };
  // 0x0B1535: red 0x0B, green 0x15, blue 0x35.
  EXPECT_EQ(colour(os::DWMWA_CAPTION_COLOR), (std::vector<os::BYTE>{0x0B, 0x15, 0x35, 0}));
  EXPECT_EQ(colour(os::DWMWA_TEXT_COLOR), (std::vector<os::BYTE>{0xFF, 0xFF, 0xFF, 0}));
  EXPECT_EQ(colour(os::DWMWA_BORDER_COLOR), (std::vector<os::BYTE>{0xFF, 0, 0, 0}));
  auto calls = os::sim::journal_of("DwmSetWindowAttribute");
  ASSERT_EQ(calls.size(), 3u);
}

TEST_F(WindowCommands, TitleBarColoursOfAMissingWindowAreAnError) {
  auto answer = call("set_titlebar_colors", R"({"label": "nowhere", "background": 0, "foreground": 0, "border": 0})");
  ASSERT_FALSE(answer.ok);
  EXPECT_EQ(answer.value, (nlohmann::json{{"message", "window nowhere not found"}}));
}

constexpr const char* kOneToast = R"({"rects": [{"x": 20, "y": 12, "w": 340, "h": 58}]})";

TEST_F(WindowCommands, TheNotificationWindowShowsOnTopWithoutTakingTheFocus) {
  ASSERT_TRUE(call("set_notifications_hit_region", kOneToast).ok);
  os::sim::clear_journal();
  ASSERT_TRUE(call("show_notifications_window").ok);
  EXPECT_TRUE(visible("notifications"));
  auto placed = os::sim::journal_of("SetWindowPos");
  ASSERT_FALSE(placed.empty());
  EXPECT_NE(placed.back().args.find("0x53"), std::string::npos) << placed.back().args;
  EXPECT_NE(os::sim::Desktop{}.foreground(), hwnd("notifications"));
}

TEST_F(WindowCommands, HidingTheNotificationWindowIsNative) {
  ASSERT_TRUE(call("set_notifications_hit_region", kOneToast).ok);
  ASSERT_TRUE(call("show_notifications_window").ok);
  ASSERT_TRUE(visible("notifications"));
  os::sim::clear_journal();
  ASSERT_TRUE(call("hide_notifications_window").ok);
  EXPECT_FALSE(visible("notifications"));
  auto hides = os::sim::journal_of("ShowWindow");
  ASSERT_EQ(hides.size(), 1u);
}

// The sender shows the window after every request; the page may have dropped that request
// (a repeat, or toasts off) and hidden the window before or after the sender's call arrives.
TEST_F(WindowCommands, TheWindowShowsOnlyWhileItsPageReportsToasts) {
  ASSERT_TRUE(call("show_notifications_window").ok);
  EXPECT_FALSE(visible("notifications"));
  ASSERT_TRUE(call("set_notifications_hit_region", kOneToast).ok);
  EXPECT_TRUE(visible("notifications"));
  EXPECT_NE(os::sim::Desktop{}.foreground(), hwnd("notifications"));
  ASSERT_TRUE(call("set_notifications_hit_region", R"({"rects": []})").ok);
  EXPECT_FALSE(visible("notifications"));
  for (auto order : {std::array{"hide_notifications_window", "show_notifications_window"},
                     std::array{"show_notifications_window", "hide_notifications_window"}}) {
    for (const char* command : order) ASSERT_TRUE(call(command).ok) << command;
    EXPECT_FALSE(visible("notifications")) << order[0];
  }
}

// A region that cannot be made leaves the whole window taking clicks, so it stays hidden too.
TEST_F(WindowCommands, RectanglesOfWhichNoRegionIsMadeKeepTheWindowHidden) {
  os::sim::inject_failure("CreateRoundRectRgn", os::ERROR_NOT_ENOUGH_MEMORY);
  ASSERT_TRUE(call("set_notifications_hit_region", kOneToast).ok);
  EXPECT_EQ(os::sim::Desktop{}.window_region(hwnd("notifications")), nullptr);
  EXPECT_FALSE(visible("notifications"));
  ASSERT_TRUE(call("show_notifications_window").ok);
  EXPECT_FALSE(visible("notifications"));
}

TEST_F(WindowCommands, RepositionChangesNothing) {
  os::sim::clear_journal();
  EXPECT_EQ(call("reposition_notifications_window").value, nullptr);
  for (const auto& entry : os::sim::journal())
    for (std::string_view changes : {"SetWindowPos", "ShowWindow", "SetWindowRgn", "DwmSetWindowAttribute"})
      EXPECT_NE(entry.call, changes);
}

TEST_F(WindowCommands, OpenSettingsShowsTheWindowAndRecreatesItWhenGone) {
  ASSERT_TRUE(call("open_settings").ok);
  EXPECT_TRUE(visible("settings"));
  ASSERT_TRUE(running_->app().get_window("settings")->close());
  ASSERT_FALSE(running_->app().get_window("settings"));
  auto answer = call("open_settings");
  ASSERT_TRUE(answer.ok) << answer.value.dump();
  auto settings = running_->app().get_window("settings");
  ASSERT_TRUE(settings);
  EXPECT_TRUE(*settings->is_visible());
  EXPECT_EQ(*settings->url(), "index.html?window=settings");
  auto info = os::sim::Desktop{}.window_info(*settings->hwnd());
  ASSERT_TRUE(info);
  EXPECT_EQ(info->title, "Quorbin — Settings");
}

TEST_F(WindowCommands, QuitEndsTheLoopWithCodeZero) {
  EXPECT_EQ(call("quit_app").value, nullptr);
  EXPECT_EQ(running_->exit_and_wait(3), 0);
}

}  // namespace
}  // namespace quorbin::commands
