#pragma once
// The HTTP client of one link preview fetch, on libcurl: GET over http and https only, no
// proxy, TLS verified, gzip and Brotli decoded, one request per call (redirects are the
// caller's, so that the address guard sees every hop), and the host reached only at the
// addresses the guard checked.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link_preview/ip_address.hpp"
#include "link_preview/link_preview_error.hpp"
#include "util/clock.hpp"
#include "util/url.hpp"

namespace quorbin::link_preview {

inline constexpr std::string_view USER_AGENT =
    "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/124.0 Safari/537.36 "
    "Quorbin/1.0";

struct ResponseHead {
  long status = 0;
  // The first Content-Type value; empty when there is none or when it holds a byte other than
  // tab and printable ASCII.
  std::string content_type = {};
  std::optional<std::string> location = {};
};

struct Response {
  ResponseHead head;
  // The decoded body; absent when the caller left it unread.
  std::optional<std::string> body = {};
};

// Decided once a response's head is in: how many decoded body bytes may be read, or none to end
// the transfer without reading the body.
using BodyCap = std::function<std::optional<std::size_t>(const ResponseHead&)>;

struct Hop {
  const url::Url& url;
  // Where the host was checked: a host name is reached at these addresses and no others.
  const std::vector<IpAddress>& addresses;
  // Request headers besides User-Agent and Accept-Encoding, as "Name: value".
  const std::vector<std::string>& headers;
};

// The redirect loop's failures, in libcurl's words for them.
LinkPreviewError too_many_redirects();
LinkPreviewError malformed_url();
LinkPreviewError unsupported_protocol();

class HttpClient {
 public:
  // Fails with libcurl's text when no handle can be made.
  static Fetched<HttpClient> create();

  HttpClient(HttpClient&&) noexcept;
  HttpClient& operator=(HttpClient&&) noexcept;
  ~HttpClient();

  // One GET, redirects not followed, over by `deadline` (connection, head and body together).
  // A body that passes its cap fails the request with BodyTooLarge; every other failure is Http
  // with libcurl's description.
  Fetched<Response> get(const Hop& hop, const BodyCap& body_cap, util::SteadyTime deadline);

 private:
  struct Handle;
  explicit HttpClient(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

}  // namespace quorbin::link_preview
