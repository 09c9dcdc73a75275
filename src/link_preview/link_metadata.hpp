#pragma once
// The four values of a link preview read from a fetched page: title, description, image
// reference and site name. A pure function: no network, no files, no shared state.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "util/url.hpp"

namespace quorbin::link_preview {

inline constexpr std::size_t TITLE_MAX_CHARS = 200;
inline constexpr std::size_t DESCRIPTION_MAX_CHARS = 400;

struct LinkMetadata {
  std::optional<std::string> title = {};
  std::optional<std::string> description = {};
  // Exactly as the page wrote it: possibly relative.
  std::optional<std::string> image_url = {};
  std::optional<std::string> site_name = {};

  bool operator==(const LinkMetadata&) const = default;
};

// `html` is the page text in UTF-8, parsed as a whole document by the HTML5 rules; `page_url`
// the page's address as it was requested, for the site name when no meta element gives one.
LinkMetadata extract_link_metadata(std::string_view html, const url::Url& page_url);

}  // namespace quorbin::link_preview
