#include "link_preview/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include <fmt/format.h>

#include "link_preview/ascii.hpp"

namespace quorbin::link_preview {
namespace {

constexpr std::size_t kBodyStartCapacity = 64 * 1024;

LinkPreviewError curl_failure(CURLcode code) { return LinkPreviewError::http(curl_easy_strerror(code)); }

std::string_view trim_ows(std::string_view text) {
  auto is_ows = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && is_ows(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ows(text.back())) text.remove_suffix(1);
  return text;
}

bool is_visible_text(std::string_view value) {
  return std::all_of(value.begin(), value.end(), [](char c) { return c == '\t' || (c >= 0x20 && c <= 0x7E); });
}

// "HTTP/1.1 200 OK", "HTTP/2 404": the three digits after the first space.
long status_of(std::string_view status_line) {
  std::size_t space = status_line.find(' ');
  if (space == std::string_view::npos || status_line.size() < space + 4) return 0;
  long status = 0;
  for (char c : status_line.substr(space + 1, 3)) {
    if (c < '0' || c > '9') return 0;
    status = status * 10 + (c - '0');
  }
  return status;
}

// One request's state, shared with libcurl's callbacks.
struct Transfer {
  const BodyCap& body_cap;
  ResponseHead head = {};
  bool head_done = false;
  std::optional<std::size_t> cap = {};
  std::string body = {};
  bool left_unread = false;
  bool too_large = false;
};

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  std::string_view line(data, length);
  if (transfer.head_done) return length;  // trailers after the body
  if (line.starts_with("HTTP/")) {
    // A new response: interim 1xx ones come before the final one.
    transfer.head = ResponseHead{.status = status_of(line)};
    return length;
  }
  if (trim_ows(line).empty()) {
    if (transfer.head.status >= 100 && transfer.head.status < 200) return length;
    transfer.head_done = true;
    transfer.cap = transfer.body_cap(transfer.head);
    if (!transfer.cap) {
      transfer.left_unread = true;
      return 0;  // ends the transfer here
    }
    transfer.body.reserve(kBodyStartCapacity);
    return length;
  }
  if (starts_with_ignoring_case(line, "content-type:")) {
    if (transfer.head.content_type.empty()) {
      std::string_view value = trim_ows(line.substr(13));
      if (is_visible_text(value)) transfer.head.content_type = value;
    }
  } else if (starts_with_ignoring_case(line, "location:") && !transfer.head.location) {
    transfer.head.location = std::string(trim_ows(line.substr(9)));
  }
  return length;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  if (!transfer.cap) return 0;
  transfer.body.append(data, length);
  if (transfer.body.size() > *transfer.cap) {
    transfer.body = std::string();
    transfer.too_large = true;
    return 0;
  }
  return length;
}

struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;

void append(Slist& list, const std::string& line) {
  curl_slist* grown = curl_slist_append(list.get(), line.c_str());
  if (grown) {
    (void)list.release();
    list.reset(grown);
  }
}

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// libcurl's own reading of the URL, so that the host it connects to is the host that was checked.
std::unique_ptr<CURLU, UrlFree> curl_url_for(const url::Url& url) {
  std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.href().c_str(), 0) != CURLUE_OK) return nullptr;
  char* host = nullptr;
  if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return nullptr;
  bool same = equals_ignoring_case(host, url.host_text());
  curl_free(host);
  return same ? std::move(parsed) : nullptr;
}

// "example.com:443:203.0.113.5,[2001:db8::1]": the checked addresses stand in for a name look-up.
std::string resolve_entry(const url::Url& url, const std::vector<IpAddress>& addresses) {
  std::string entry = fmt::format("{}:{}:", url.host_text(), url.port().value_or(url::default_port(url.scheme()).value_or(0)));
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    if (i > 0) entry += ',';
    const IpAddress& address = addresses[i];
    entry += address.family == IpAddress::Family::V6 ? fmt::format("[{}]", address.text()) : address.text();
  }
  return entry;
}

std::once_flag curl_initialised;

}  // namespace

LinkPreviewError too_many_redirects() { return curl_failure(CURLE_TOO_MANY_REDIRECTS); }
LinkPreviewError malformed_url() { return curl_failure(CURLE_URL_MALFORMAT); }
LinkPreviewError unsupported_protocol() { return curl_failure(CURLE_UNSUPPORTED_PROTOCOL); }

struct HttpClient::Handle {
  CURL* curl = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  ~Handle() {
    if (curl) curl_easy_cleanup(curl);
  }
};

HttpClient::HttpClient(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
HttpClient::HttpClient(HttpClient&&) noexcept = default;
HttpClient& HttpClient::operator=(HttpClient&&) noexcept = default;
HttpClient::~HttpClient() = default;

Fetched<HttpClient> HttpClient::create() {
  CURLcode init = CURLE_OK;
  std::call_once(curl_initialised, [&init] { init = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (init != CURLE_OK) return fetch_failure(curl_failure(init));
  auto handle = std::make_unique<Handle>();
  handle->curl = curl_easy_init();
  if (!handle->curl) return fetch_failure(curl_failure(CURLE_FAILED_INIT));
  return HttpClient(std::move(handle));
}

Fetched<Response> HttpClient::get(const Hop& hop, const BodyCap& body_cap, util::SteadyTime deadline) {
  auto remaining = std::chrono::ceil<std::chrono::milliseconds>(deadline - util::clock().now_steady());
  if (remaining.count() <= 0) return fetch_failure(curl_failure(CURLE_OPERATION_TIMEDOUT));
  auto target = curl_url_for(hop.url);
  if (!target) return fetch_failure(malformed_url());

  CURL* curl = handle_->curl;
  // Options go back to their defaults; live connections stay for the next request.
  curl_easy_reset(curl);
  handle_->error[0] = '\0';
  Transfer transfer{.body_cap = body_cap};

  Slist headers;
  for (const std::string& header : hop.headers) append(headers, header);
  Slist resolve;
  if (hop.url.host() && hop.url.host()->kind == url::HostKind::Domain) append(resolve, resolve_entry(hop.url, hop.addresses));

  curl_easy_setopt(curl, CURLOPT_CURLU, target.get());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_PROXY, "");  // never through a proxy, whatever the environment says
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, USER_AGENT.data());
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip,br");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_RESOLVE, resolve.get());
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(remaining.count()));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, handle_->error);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);

  CURLcode rc = curl_easy_perform(curl);
  if (transfer.too_large) return fetch_failure({LinkPreviewError::Kind::BodyTooLarge});
  bool stopped_by_us = rc == CURLE_WRITE_ERROR && transfer.left_unread;
  if (rc != CURLE_OK && !stopped_by_us) {
    std::string text = handle_->error[0] != '\0' ? std::string(handle_->error) : curl_easy_strerror(rc);
    return fetch_failure(LinkPreviewError::http(std::move(text)));
  }
  Response response{.head = std::move(transfer.head)};
  if (transfer.cap) response.body = std::move(transfer.body);
  return response;
}

}  // namespace quorbin::link_preview
