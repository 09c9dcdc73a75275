#include "host/bridge/page_answer.hpp"

#include <optional>

#include "host/assets/content_type.hpp"
#include "host/bridge/admission.hpp"

namespace quorbin::host::bridge {
namespace {

constexpr std::string_view kWindowPrefix = "/w/";

HttpAnswer from_asset(ServedAsset asset) {
  return HttpAnswer{200, std::string(asset.content_type), std::move(asset.body), {}};
}

// "/desktop" and "/desktop/" are its index.html, "/desktop/X" its file "/X"; none for a path
// outside it.
std::optional<std::string> desktop_key(std::string_view path) {
  if (!path.starts_with(kDesktopPage)) return std::nullopt;
  std::string_view rest = path.substr(kDesktopPage.size());
  if (rest.empty() || rest == "/") return std::string(kPagePath);
  if (!rest.starts_with('/')) return std::nullopt;
  return std::string(rest);
}

HttpAnswer desktop_file(std::span<const EmbeddedAsset> desktop_page, const std::string& key) {
  const EmbeddedAsset* asset = find_asset(desktop_page, key);
  if (asset == nullptr) return HttpAnswer{404, "", "", {}};
  return HttpAnswer{200, std::string(content_type_for(asset->path)), decompress_asset(*asset), {}};
}

}  // namespace

std::optional<WindowPath> window_path(std::string_view path) {
  if (!path.starts_with(kWindowPrefix)) return std::nullopt;
  std::string_view rest = path.substr(kWindowPrefix.size());
  const auto slash = rest.find('/');
  return WindowPath{rest.substr(0, slash), slash == std::string_view::npos ? std::string(kPagePath) : std::string(rest.substr(slash))};
}

bool answered_by_bridge(std::string_view path, bool serves_desktop) {
  return path == "/" || (serves_desktop && desktop_key(path));
}

std::string with_window_globals(std::string_view html, std::string_view label, const WebViewSettingsOf& settings_of,
                                bool serves_desktop) {
  return with_page_globals(html, {std::string(label), settings_of(label).browser_accelerator_keys, serves_desktop});
}

HttpAnswer answer_get(const EmbeddedAssetTable& assets, std::span<const EmbeddedAsset> desktop_page,
                      std::string_view target, std::string_view token, const WebViewSettingsOf& settings_of) {
  const std::string_view path = path_of(target);
  if (path == "/") {
    const std::string_view landing = desktop_page.empty() ? kLandingPage : kDesktopPage;
    return HttpAnswer{302, "", "", {{"Location", std::string(landing)}, {"Set-Cookie", admission_cookie(token)}}};
  }
  if (auto key = desktop_key(path); key && !desktop_page.empty()) return desktop_file(desktop_page, *key);
  const auto window = window_path(path);
  if (!window) return from_asset(serve_asset(assets, path));
  ServedAsset asset = serve_asset(assets, window->file);
  if (asset.path == kPagePath && !window->label.empty())
    asset.body = with_window_globals(asset.body, window->label, settings_of, !desktop_page.empty());
  return from_asset(std::move(asset));
}

}  // namespace quorbin::host::bridge
