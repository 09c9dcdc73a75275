#include <gtest/gtest.h>

#include "host/plugin_context.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

constexpr os::WCHAR kPersonalize[] = u"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// What the user's "choose your app mode" setting writes.
void set_apps_use_light_theme(os::DWORD light) {
  os::HKEY key = nullptr;
  ASSERT_EQ(os::RegCreateKeyExW(os::HKEY_CURRENT_USER, kPersonalize, 0, nullptr, 0, os::KEY_SET_VALUE, nullptr, &key,
                                nullptr),
            os::ERROR_SUCCESS);
  ASSERT_EQ(os::RegSetValueExW(key, u"AppsUseLightTheme", 0, os::REG_DWORD, reinterpret_cast<const os::BYTE*>(&light),
                               sizeof light),
            os::ERROR_SUCCESS);
  os::RegCloseKey(key);
}

AppContext two_windows() {
  auto context = testing::context_allowing({"plugin:window|set_title", "plugin:window|title", "plugin:window|set_theme",
                                            "plugin:window|theme"});
  context.windows.push_back(testing::definition("settings"));
  return context;
}

class WindowAppearance : public ::testing::Test {
 protected:
  WindowAppearance() : running_(Builder{}, two_windows()) {
    running_.app().pages().attach(main_page_);
    running_.app().pages().attach(settings_page_);
  }

  Reply call(std::string operation, std::string args, std::string label = "main") {
    return running_.invoke("plugin:window|" + operation, std::move(args), std::move(label));
  }
  os::HWND hwnd(std::string_view label) { return *running_.app().get_window(label)->hwnd(); }
  std::optional<std::vector<os::BYTE>> dark_mode(std::string_view label) {
    return desktop_.dwm_attribute(hwnd(label), os::DWMWA_USE_IMMERSIVE_DARK_MODE);
  }
  // Windows' broadcast after the user switched the app mode.
  void announce_theme_change() {
    for (auto label : {"main", "settings"})
      os::SendMessageW(hwnd(label), os::WM_SETTINGCHANGE, 0, reinterpret_cast<os::LPARAM>(u"ImmersiveColorSet"));
  }

  os::sim::Desktop desktop_;
  testing::RunningApp running_;
  std::shared_ptr<testing::RecordingPage> main_page_ = std::make_shared<testing::RecordingPage>("main");
  std::shared_ptr<testing::RecordingPage> settings_page_ = std::make_shared<testing::RecordingPage>("settings");
};

using Events = std::vector<std::pair<std::string, std::string>>;
std::vector<os::BYTE> kDark() { return {1, 0, 0, 0}; }
std::vector<os::BYTE> kLight() { return {0, 0, 0, 0}; }

TEST_F(WindowAppearance, SetTitleChangesTheNativeTitleThatTitleReads) {
  auto set = call("set_title", R"({"title":"Quorbin — Settings","label":"settings"})");
  ASSERT_TRUE(set.ok) << set.json;
  os::WCHAR text[64];
  ASSERT_GT(os::GetWindowTextW(hwnd("settings"), text, 64), 0);
  EXPECT_EQ(std::u16string(text), u"Quorbin — Settings");
  EXPECT_EQ(call("title", R"({"label":"settings"})").json, R"("Quorbin — Settings")");
  EXPECT_EQ(call("title", "{}").json, R"("Quorbin")");
  EXPECT_FALSE(call("set_title", R"({"label":"settings"})").ok);
}

TEST_F(WindowAppearance, WindowsStartInTheSystemsThemeWithTheirFrameDrawnInIt) {
  EXPECT_EQ(call("theme", "{}").json, R"("light")");
  EXPECT_EQ(dark_mode("main"), kLight());
  set_apps_use_light_theme(0);
  auto built = running_.app().build_window(testing::definition("float-0123456789abcdef0123456789abcdef"));
  ASSERT_TRUE(built);
  EXPECT_EQ(built->theme(), Theme::Dark);
  EXPECT_EQ(dark_mode(built->label()), kDark());
}

TEST_F(WindowAppearance, AFixedThemeDrawsTheFrameAndTellsOnlyThatWindowsPageOfAChange) {
  ASSERT_TRUE(call("set_theme", R"({"theme":"dark"})").ok);
  EXPECT_EQ(dark_mode("main"), kDark());
  EXPECT_EQ(call("theme", "{}").json, R"("dark")");
  ASSERT_TRUE(call("set_theme", R"({"theme":"dark"})").ok);  // no change, no event
  EXPECT_EQ(main_page_->events(), (Events{{"window:theme-changed", R"("dark")"}}));
  EXPECT_TRUE(settings_page_->events().empty());
  EXPECT_EQ(dark_mode("settings"), kLight());
}

TEST_F(WindowAppearance, NullFollowsTheSystemAgainAndAnUnknownThemeChangesNothing) {
  ASSERT_TRUE(call("set_theme", R"({"theme":"dark"})").ok);
  auto refused = call("set_theme", R"({"theme":"blue"})");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(call("theme", "{}").json, R"("dark")");
  ASSERT_TRUE(call("set_theme", R"({"theme":null})").ok);
  EXPECT_EQ(call("theme", "{}").json, R"("light")");
  EXPECT_EQ(dark_mode("main"), kLight());
  EXPECT_EQ(main_page_->events(), (Events{{"window:theme-changed", R"("dark")"}, {"window:theme-changed", R"("light")"}}));
}

TEST_F(WindowAppearance, ASystemThemeChangeRedrawsTheWindowsThatFollowItOnly) {
  ASSERT_TRUE(call("set_theme", R"({"theme":"light","label":"settings"})").ok);
  set_apps_use_light_theme(0);
  announce_theme_change();
  EXPECT_EQ(dark_mode("main"), kDark());
  EXPECT_EQ(dark_mode("settings"), kLight());
  EXPECT_EQ(main_page_->events(), (Events{{"window:theme-changed", R"("dark")"}}));
  EXPECT_TRUE(settings_page_->events().empty());
  announce_theme_change();  // Windows repeats the broadcast: nothing changed
  EXPECT_EQ(main_page_->events().size(), 1u);
}

}  // namespace
}  // namespace quorbin::host
