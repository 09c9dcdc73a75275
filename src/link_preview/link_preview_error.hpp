#pragma once
// Why a link preview fetch failed; its text ends up in the debug log line of the failure.
#include <expected>
#include <string>

namespace quorbin::link_preview {

struct LinkPreviewError {
  enum class Kind { InvalidUrl, SsrfBlocked, Http, NonHtml, BodyTooLarge };

  Kind kind;
  // For Http: "status {}" or the HTTP client's own description of the failure.
  std::string detail = {};

  static LinkPreviewError http(std::string detail) { return {Kind::Http, std::move(detail)}; }

  // "invalid url", "blocked by SSRF guard", "http: …", "non-html content" or "body too large".
  std::string text() const;

  bool operator==(const LinkPreviewError&) const = default;
};

template <class T>
using Fetched = std::expected<T, LinkPreviewError>;

inline std::unexpected<LinkPreviewError> fetch_failure(LinkPreviewError error) {
  return std::unexpected(std::move(error));
}

}  // namespace quorbin::link_preview
