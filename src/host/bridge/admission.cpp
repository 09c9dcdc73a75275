#include "host/bridge/admission.hpp"

#include <fmt/format.h>

#include "host/bridge/token.hpp"

namespace quorbin::host::bridge {
namespace {

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The value of the first `name=value` piece of `text`, split at `separator`; `clean` tidies
// each piece first.
template <class F>
std::optional<std::string_view> find_pair(std::string_view text, char separator, std::string_view name, F clean) {
  while (!text.empty()) {
    auto end = text.find(separator);
    std::string_view piece = clean(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    auto eq = piece.find('=');
    if (eq != std::string_view::npos && piece.substr(0, eq) == name) return piece.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace

std::string_view path_of(std::string_view target) { return target.substr(0, target.find_first_of("?#")); }

std::optional<std::string_view> query_param(std::string_view target, std::string_view name) {
  auto question = target.find('?');
  if (question == std::string_view::npos) return std::nullopt;
  std::string_view query = target.substr(question + 1);
  query = query.substr(0, query.find('#'));
  return find_pair(query, '&', name, [](std::string_view piece) { return piece; });
}

std::optional<std::string_view> cookie_value(std::string_view header, std::string_view name) {
  return find_pair(header, ';', name, trim);
}

bool admitted(const RequestFacts& request, std::string_view token, std::uint16_t port) {
  const std::string own = fmt::format("127.0.0.1:{}", port);
  if (request.host != own) return false;
  if (request.upgrade && (!request.origin || *request.origin != "http://" + own)) return false;
  auto cookie = cookie_value(request.cookie, kCookieName);
  auto query = query_param(request.target, "token");
  return (cookie && same_token(*cookie, token)) || (query && same_token(*query, token));
}

std::string admission_cookie(std::string_view token) {
  return fmt::format("{}={}; HttpOnly; SameSite=Strict; Path=/", kCookieName, token);
}

}  // namespace quorbin::host::bridge
