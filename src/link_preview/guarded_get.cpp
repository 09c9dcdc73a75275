#include "link_preview/guarded_get.hpp"

namespace quorbin::link_preview {
namespace {

bool is_redirect(const ResponseHead& head) {
  switch (head.status) {
    case 301:
    case 302:
    case 303:
    case 307:
    case 308: return head.location.has_value();
    default: return false;
  }
}

}  // namespace

Fetched<Response> guarded_get(HttpClient& client, const AddressGuard& guard, const GuardedRequest& request) {
  const util::SteadyTime deadline = util::clock().now_steady() + request.timeout;
  const BodyCap unless_redirect = [&](const ResponseHead& head) -> std::optional<std::size_t> {
    if (is_redirect(head)) return std::nullopt;
    return request.body_cap(head);
  };

  url::Url current = request.url;
  for (int redirects = 0;; ++redirects) {
    if (current.scheme() != "http" && current.scheme() != "https") return fetch_failure(unsupported_protocol());
    GuardVerdict verdict = ssrf_guard(guard, current.host_text());
    if (verdict.refused) return fetch_failure({LinkPreviewError::Kind::SsrfBlocked});

    auto response = client.get({.url = current, .addresses = verdict.addresses, .headers = request.headers},
                               unless_redirect, deadline);
    if (!response || !is_redirect(response->head)) return response;
    if (redirects == MAX_REDIRECTS) return fetch_failure(too_many_redirects());
    auto next = current.resolve(*response->head.location);
    if (!next) return fetch_failure(malformed_url());
    current = std::move(*next);
  }
}

}  // namespace quorbin::link_preview
