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

HttpAnswer answer_get(const EmbeddedAssetTable& assets, std::span<const EmbeddedAsset> desktop_page,
                      std::string_view target, std::string_view token, const WebViewSettingsOf& settings_of) {
  const std::string_view path = path_of(target);
  if (path == "/") {
    const std::string_view landing = desktop_page.empty() ? kLandingPage : kDesktopPage;
    return HttpAnswer{302, "", "", {{"Location", std::string(landing)}, {"Set-Cookie", admission_cookie(token)}}};
  }
  if (auto key = desktop_key(path); key && !desktop_page.empty()) return desktop_file(desktop_page, *key);
  if (!path.starts_with(kWindowPrefix)) return from_asset(serve_asset(assets, path));
  std::string_view rest = path.substr(kWindowPrefix.size());
  const auto slash = rest.find('/');
  const std::string_view label = rest.substr(0, slash);
  const std::string key = slash == std::string_view::npos ? std::string(kPagePath) : std::string(rest.substr(slash));
  ServedAsset asset = serve_asset(assets, key);
  if (asset.path == kPagePath && !label.empty())
    asset.body = with_page_globals(asset.body, {std::string(label), settings_of(label).browser_accelerator_keys, !desktop_page.empty()});
  return from_asset(std::move(asset));
}

}  // namespace quorbin::host::bridge
