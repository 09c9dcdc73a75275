#pragma once
// What an admitted GET is answered with: the admission redirect for "/", a window's page under
// /w/<label>/… told its label, and every other path from the embedded table by its own path.
#include <string>
#include <string_view>
#include <vector>

#include "host/assets/asset_table.hpp"

namespace quorbin::host::bridge {

// Where "/" sends the browser once it is admitted: the dock's page.
inline constexpr std::string_view kLandingPage = "/w/main/index.html";

struct HttpAnswer {
  unsigned status = 200;
  std::string content_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// What the bridge tells one window's page before its own scripts run. Every setting of a
// window's web view that the page must see at once belongs in this one object.
struct PageGlobals {
  std::string label;
};

// The script that sets `window.__QUORBIN__`, safe to place inside any HTML document.
std::string page_globals_script(const PageGlobals& globals);
// `html` with that script ahead of its first script (or at its start when it has none).
std::string with_page_globals(std::string_view html, const PageGlobals& globals);

// `token` is the one the request showed, for the cookie of the admission redirect.
HttpAnswer answer_get(const EmbeddedAssetTable& assets, std::string_view target, std::string_view token);

}  // namespace quorbin::host::bridge
