#pragma once
// Who may talk to the bridge. A request is admitted when it shows the token (the cookie
// `quorbin=T`, or `token=T` in its query) and names the bridge by its exact Host,
// "127.0.0.1:PORT"; a WebSocket upgrade must also come from a page of that origin. Everything
// else is refused before anything is looked up or changed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbin::host::bridge {

inline constexpr std::string_view kCookieName = "quorbin";

struct RequestFacts {
  std::string_view target;  // path and query, as sent
  std::string_view host;    // the Host header
  std::optional<std::string_view> origin;
  std::string_view cookie;  // the Cookie header, empty when absent
  bool upgrade = false;
};

// The path without query or fragment.
std::string_view path_of(std::string_view target);
// The value of `name` in the target's query (not percent-decoded); none when absent.
std::optional<std::string_view> query_param(std::string_view target, std::string_view name);
// The value of the cookie `name` in a Cookie header.
std::optional<std::string_view> cookie_value(std::string_view header, std::string_view name);

bool admitted(const RequestFacts& request, std::string_view token, std::uint16_t port);

// "Set-Cookie" of the admission answer.
std::string admission_cookie(std::string_view token);

}  // namespace quorbin::host::bridge
