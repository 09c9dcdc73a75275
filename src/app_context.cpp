#include "app_context.hpp"

#include "page_capability.hpp"

namespace quorbin {
namespace {

struct WindowSpec {
  std::string_view label;
  std::string_view url;
  std::string_view title;
  host::LogicalSize size;
  std::optional<host::LogicalSize> min_size;
  bool framed;  // the settings window is an ordinary framed window; the others are overlays
  bool focus;
};

host::WindowDefinition definition(const WindowSpec& spec) {
  host::WindowDefinition d;
  d.label = spec.label;
  d.url = spec.url;
  d.title = spec.title;
  d.inner_size = spec.size;
  d.min_inner_size = spec.min_size;
  d.centered = spec.framed;
  d.resizable = spec.framed;
  d.decorations = spec.framed;
  d.transparent = !spec.framed;
  d.always_on_top = !spec.framed;
  d.skip_taskbar = !spec.framed;
  d.shadow = spec.framed;
  d.focus = spec.focus;
  return d;
}

std::vector<host::WindowDefinition> window_definitions() {
  const WindowSpec specs[] = {
      {"main", "index.html", "Quorbin", {1280, 290}, std::nullopt, false, true},
      {"settings", "index.html?window=settings", "Quorbin — Settings", {920, 640}, host::LogicalSize{720, 520}, true, true},
      {"notifications", "index.html?window=notifications", "Quorbin Notifications", {380, 480}, std::nullopt, false, false},
      {"quickpaste", "index.html?window=quickpaste", "Quorbin Quick Paste", {360, 460}, std::nullopt, false, true},
  };
  std::vector<host::WindowDefinition> all;
  for (const auto& spec : specs) all.push_back(definition(spec));
  return all;
}

}  // namespace

host::AppContext app_context(const host::EmbeddedAssetTable& assets) {
  host::AppContext context;
  context.identity = {std::string(kProductName), std::string(kVersion), std::string(kIdentifier)};
  context.windows = window_definitions();
  context.capabilities = {page_capability()};
  context.assets = &assets;
  context.default_window_icon =
      host::Image{host::kDefaultWindowIconSide, host::kDefaultWindowIconSide, assets.default_window_icon};
  return context;
}

}  // namespace quorbin
