// Link metadata from any page: every value is non-empty valid UTF-8, the title and description
// are cut to their lengths, and the site name falls back to the page's host. The prefix scan never
// reaches past the page, and the metadata prefix of the metadata prefix is all of it. The parse of
// the prefix keeps to the parser's limits; how long a crafted page keeps the parser busy is
// watched by libFuzzer's time limit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "check.hpp"
#include "html_bound.hpp"
#include "link_preview/link_metadata.hpp"
#include "link_preview/metadata_prefix.hpp"
#include "util/url.hpp"
#include "util/utf8.hpp"

using quorbin::fuzz::check;
namespace link_preview = quorbin::link_preview;
namespace utf8 = quorbin::utf8;

namespace {

// At most `max_chars` characters, or that many and an ellipsis.
bool within(const std::optional<std::string>& value, std::size_t max_chars) {
  return !value || utf8::char_count(*value) <= max_chars ||
         (value->ends_with("\u2026") && utf8::char_count(*value) == max_chars + 1);
}

bool non_empty_text(const std::optional<std::string>& value) {
  return !value || (!value->empty() && utf8::is_valid(*value));
}

void check_prefixes(std::string_view html) {
  std::size_t prefix = link_preview::metadata_prefix_length(html);
  check(prefix <= html.size(), "the metadata prefix lies in the page");
  check(link_preview::metadata_prefix_length(html.substr(0, prefix)) == prefix, "the prefix of the prefix is all of it");
  quorbin::fuzz::check_html_bound(html.substr(0, prefix));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto page = quorbin::url::Url::parse("https://www.example.com/article");
  std::string_view html(reinterpret_cast<const char*>(data), size);
  check_prefixes(html);

  link_preview::LinkMetadata metadata = link_preview::extract_link_metadata(html, *page);
  for (const auto* value : {&metadata.title, &metadata.description, &metadata.image_url, &metadata.site_name})
    check(non_empty_text(*value), "every value is non-empty valid UTF-8");
  check(within(metadata.title, link_preview::TITLE_MAX_CHARS), "the title is cut to its length");
  check(within(metadata.description, link_preview::DESCRIPTION_MAX_CHARS), "the description is cut to its length");
  check(metadata.site_name.has_value(), "the site name falls back to the page's host");
  return 0;
}
