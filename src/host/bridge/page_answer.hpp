#pragma once
// What an admitted GET is answered with: the admission redirect for "/", a window's page under
// /w/<label>/… told its label, the simulated desktop's page under /desktop when the bridge serves
// one, and every other path from the embedded table by its own path.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/asset_table.hpp"
#include "host/bridge/page_globals.hpp"

namespace quorbin::host::bridge {

// Where "/" sends the browser once it is admitted: the simulated desktop's page when there is
// one, else the dock's page.
inline constexpr std::string_view kDesktopPage = "/desktop";
inline constexpr std::string_view kLandingPage = "/w/main/index.html";

struct HttpAnswer {
  unsigned status = 200;
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// A window's address, /w/<label>/<file>: the label and the file asked for, the page itself for
// /w/<label> alone.
struct WindowPath {
  std::string_view label;
  std::string file;
};
std::optional<WindowPath> window_path(std::string_view path);

// Whether `path` is the bridge's own whoever serves the windows' pages: the admission redirect
// "/" and, when it serves one, the simulated desktop's page.
bool answered_by_bridge(std::string_view path, bool serves_desktop);

// A window's page told which window shows it, as every window's page is served.
std::string with_window_globals(std::string_view html, std::string_view label, const WebViewSettingsOf& settings_of,
                                bool serves_desktop);

// `token` is the one the request showed, for the cookie of the admission redirect. An empty
// `desktop_page` serves no desktop: /desktop is then looked up in `assets` like any other path.
HttpAnswer answer_get(const EmbeddedAssetTable& assets, std::span<const EmbeddedAsset> desktop_page,
                      std::string_view target, std::string_view token, const WebViewSettingsOf& settings_of);

}  // namespace quorbin::host::bridge
