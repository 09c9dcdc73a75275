#include "host/bridge/page_answer.hpp"

#include <nlohmann/json.hpp>

#include "host/bridge/admission.hpp"

namespace quorbin::host::bridge {
namespace {

constexpr std::string_view kWindowPrefix = "/w/";

HttpAnswer from_asset(ServedAsset asset) {
  return HttpAnswer{200, std::string(asset.content_type), std::move(asset.body), {}};
}

}  // namespace

std::string page_globals_script(const PageGlobals& globals) {
  std::string object = nlohmann::json{{"label", globals.label}}.dump();
  // A "</script>" inside a label must not end the script early.
  std::string escaped;
  for (char c : object) escaped += c == '<' ? std::string("\\u003c") : std::string(1, c);
  return "<script>window.__QUORBIN__=" + escaped + ";</script>";
}

std::string with_page_globals(std::string_view html, const PageGlobals& globals) {
  auto at = html.find("<script");
  if (at == std::string_view::npos) at = 0;
  std::string out(html.substr(0, at));
  out += page_globals_script(globals);
  out += html.substr(at);
  return out;
}

HttpAnswer answer_get(const EmbeddedAssetTable& assets, std::string_view target, std::string_view token) {
  const std::string_view path = path_of(target);
  if (path == "/") return HttpAnswer{302, "", "", {{"Location", std::string(kLandingPage)}, {"Set-Cookie", admission_cookie(token)}}};
  if (!path.starts_with(kWindowPrefix)) return from_asset(serve_asset(assets, path));
  std::string_view rest = path.substr(kWindowPrefix.size());
  const auto slash = rest.find('/');
  const std::string_view label = rest.substr(0, slash);
  const std::string key = slash == std::string_view::npos ? std::string(kPagePath) : std::string(rest.substr(slash));
  ServedAsset asset = serve_asset(assets, key);
  if (asset.path == kPagePath && !label.empty()) asset.body = with_page_globals(asset.body, {std::string(label)});
  return from_asset(std::move(asset));
}

}  // namespace quorbin::host::bridge
