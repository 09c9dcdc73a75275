#include "host/bridge/page_answer.hpp"

#include "host/bridge/admission.hpp"

namespace quorbin::host::bridge {
namespace {

constexpr std::string_view kWindowPrefix = "/w/";

HttpAnswer from_asset(ServedAsset asset) {
  return HttpAnswer{200, std::string(asset.content_type), std::move(asset.body), {}};
}

}  // namespace

HttpAnswer answer_get(const EmbeddedAssetTable& assets, std::string_view target, std::string_view token,
                      const WebViewSettingsOf& settings_of) {
  const std::string_view path = path_of(target);
  if (path == "/") return HttpAnswer{302, "", "", {{"Location", std::string(kLandingPage)}, {"Set-Cookie", admission_cookie(token)}}};
  if (!path.starts_with(kWindowPrefix)) return from_asset(serve_asset(assets, path));
  std::string_view rest = path.substr(kWindowPrefix.size());
  const auto slash = rest.find('/');
  const std::string_view label = rest.substr(0, slash);
  const std::string key = slash == std::string_view::npos ? std::string(kPagePath) : std::string(rest.substr(slash));
  ServedAsset asset = serve_asset(assets, key);
  if (asset.path == kPagePath && !label.empty())
    asset.body = with_page_globals(asset.body, {std::string(label), settings_of(label).browser_accelerator_keys});
  return from_asset(std::move(asset));
}

}  // namespace quorbin::host::bridge
