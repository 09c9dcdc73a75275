#pragma once
// What an admitted GET is answered with: the admission redirect for "/", a window's page under
// /w/<label>/… told its label, the simulated desktop's page under /desktop when the bridge serves
// one, and every other path from the embedded table by its own path.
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

// `token` is the one the request showed, for the cookie of the admission redirect. An empty
// `desktop_page` serves no desktop: /desktop is then looked up in `assets` like any other path.
HttpAnswer answer_get(const EmbeddedAssetTable& assets, std::span<const EmbeddedAsset> desktop_page,
                      std::string_view target, std::string_view token, const WebViewSettingsOf& settings_of);

}  // namespace quorbin::host::bridge
