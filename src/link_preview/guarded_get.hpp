#pragma once
// A GET that follows redirects by hand, at most MAX_REDIRECTS of them, with every hop's host
// passing the address guard first and reached only at the addresses the guard checked.
#include <string>
#include <vector>

#include "link_preview/http_client.hpp"
#include "link_preview/ssrf_guard.hpp"
#include "util/clock.hpp"
#include "util/url.hpp"

namespace quorbin::link_preview {

inline constexpr int MAX_REDIRECTS = 5;

struct GuardedRequest {
  const url::Url& url;
  // Request headers besides User-Agent and Accept-Encoding, as "Name: value".
  const std::vector<std::string>& headers;
  // Applied to the final response; the bodies of redirects are never read.
  const BodyCap& body_cap;
  // For the whole chain: every hop, look-up and body included.
  util::Nanos timeout;
};

// The final response. A hop whose host the guard refuses fails with SsrfBlocked, a hop that is
// not http or https, an unreadable Location or one redirect too many with Http.
Fetched<Response> guarded_get(HttpClient& client, const AddressGuard& guard, const GuardedRequest& request);

}  // namespace quorbin::link_preview
