#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app_context.hpp"
#include "host/assets/asset_table.hpp"

namespace quorbin {
namespace {

const host::AppContext& context() {
  static const host::AppContext built = app_context(host::embedded_asset_table());
  return built;
}

TEST(AppContext, Identity) {
  EXPECT_EQ(context().identity.product_name, "Quorbin");
  EXPECT_EQ(context().identity.identifier, "com.quorbin.app");
  EXPECT_EQ(context().identity.version, "1.0.0");
  EXPECT_EQ(kPackageName, "quorbin");
}

struct Expected {
  std::string label, url, title;
  double width, height;
  std::optional<std::pair<double, double>> min;
  bool centered, resizable, decorations, transparent, on_top, skip_taskbar, shadow, focus;
};

TEST(AppContext, FourWindowsInOrderWithTheirOptions) {
  const Expected expected[] = {
      {"main", "index.html", "Quorbin", 1280, 290, std::nullopt, false, false, false, true, true, true, false, true},
      {"settings", "index.html?window=settings", "Quorbin — Settings", 920, 640, std::pair{720.0, 520.0}, true, true,
       true, false, false, false, true, true},
      {"notifications", "index.html?window=notifications", "Quorbin Notifications", 380, 480, std::nullopt, false,
       false, false, true, true, true, false, false},
      {"quickpaste", "index.html?window=quickpaste", "Quorbin Quick Paste", 360, 460, std::nullopt, false, false,
       false, true, true, true, false, true},
  };
  const auto& windows = context().windows;
  ASSERT_EQ(windows.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& w = windows[i];
    const auto& e = expected[i];
    SCOPED_TRACE(e.label);
    EXPECT_EQ(w.label, e.label);
    EXPECT_EQ(w.url, e.url);
    EXPECT_EQ(w.title, e.title);
    EXPECT_EQ(w.inner_size.width, e.width);
    EXPECT_EQ(w.inner_size.height, e.height);
    EXPECT_EQ(w.min_inner_size.has_value(), e.min.has_value());
    if (e.min) {
      EXPECT_EQ(std::pair(w.min_inner_size->width, w.min_inner_size->height), *e.min);
    }
    EXPECT_FALSE(w.position);
    EXPECT_EQ(w.centered, e.centered);
    EXPECT_EQ(w.resizable, e.resizable);
    EXPECT_EQ(w.decorations, e.decorations);
    EXPECT_EQ(w.transparent, e.transparent);
    EXPECT_EQ(w.always_on_top, e.on_top);
    EXPECT_EQ(w.skip_taskbar, e.skip_taskbar);
    EXPECT_EQ(w.shadow, e.shadow);
    EXPECT_EQ(w.focus, e.focus);
  }
}

TEST(AppContext, OneCapabilityOf122OperationsForTheFiveWindowPatterns) {
  ASSERT_EQ(context().capabilities.size(), 1u);
  const auto& capability = context().capabilities[0];
  EXPECT_EQ(capability.windows, (std::vector<std::string>{"main", "notifications", "quickpaste", "settings", "float-*"}));
  EXPECT_EQ(capability.operations.size(), 122u);
  std::map<std::string, int> per_plugin;
  for (const auto& key : capability.operations) {
    ASSERT_TRUE(key.starts_with("plugin:")) << key;
    per_plugin[key.substr(7, key.find('|') - 7)]++;
  }
  const std::map<std::string, int> expected{{"app", 8},   {"autostart", 3}, {"clipboard-manager", 4}, {"dialog", 3},
                                            {"event", 4}, {"image", 5},     {"menu", 22},             {"os", 7},
                                            {"path", 8},  {"resources", 1}, {"tray", 12},             {"webview", 6},
                                            {"window", 39}};
  EXPECT_EQ(per_plugin, expected);
  auto sorted = capability.operations;
  std::ranges::sort(sorted);
  EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end()) << "no operation is listed twice";
}

struct CheckCase {
  std::string label, command;
  bool allowed;
};

TEST(AppContext, TheCapabilityCheckOverTheContext) {
  const host::CapabilityCheck check(context().capabilities);
  const std::string float_label = "float-0123456789abcdef0123456789abcdef";
  const CheckCase cases[] = {
      {float_label, "plugin:window|close", true},
      {"float-", "plugin:window|show", true},
      {"other", "plugin:window|close", false},
      {"other", "list_items", true},
      {"main", "plugin:global-shortcut|register", false},
      {"main", "plugin:global-shortcut|unregister_all", false},
      {"main", "plugin:clipboard-manager|clear", false},
      {"main", "plugin:clipboard-manager|write_html", false},
      {"main", "plugin:clipboard-manager|write_text", true},
      {"settings", "plugin:dialog|save", true},
      {"quickpaste", "plugin:menu|set_as_help_menu_for_nsapp", true},
      {"Main", "plugin:window|show", false},
  };
  for (const auto& c : cases) EXPECT_EQ(check.check(c.label, c.command).has_value(), c.allowed) << c.label << " " << c.command;
}

TEST(AppContext, AssetsAndTheDefaultWindowIcon) {
  ASSERT_EQ(context().assets, &host::embedded_asset_table());
  ASSERT_TRUE(context().default_window_icon);
  const auto& icon = *context().default_window_icon;
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  ASSERT_EQ(icon.rgba.size(), 4096u);
  EXPECT_TRUE(std::ranges::equal(icon.rgba, host::embedded_asset_table().default_window_icon));
  EXPECT_TRUE(std::ranges::any_of(icon.rgba, [](std::uint8_t b) { return b != 0; })) << "the icon is drawn";
}

}  // namespace
}  // namespace quorbin
