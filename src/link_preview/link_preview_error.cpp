#include "link_preview/link_preview_error.hpp"

#include <fmt/format.h>

#include "util/crash.hpp"

namespace quorbin::link_preview {

std::string LinkPreviewError::text() const {
  switch (kind) {
    case Kind::InvalidUrl: return "invalid url";
    case Kind::SsrfBlocked: return "blocked by SSRF guard";
    case Kind::Http: return fmt::format("http: {}", detail);
    case Kind::NonHtml: return "non-html content";
    case Kind::BodyTooLarge: return "body too large";
  }
  crash("unknown link preview error");
}

}  // namespace quorbin::link_preview
