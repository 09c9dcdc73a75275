#include "link_preview/metadata_prefix.hpp"

#include <algorithm>
#include <cstring>

#include "link_preview/ascii.hpp"

namespace quorbin::link_preview {
namespace {

bool is_tag_name_end(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '/' || c == '>'; }

// True when a tag named `name` ("meta", "/title") starts at the '<' at `at`.
bool tag_at(std::string_view html, std::size_t at, std::string_view name) {
  std::string_view rest = html.substr(at + 1);
  return starts_with_ignoring_case(rest, name) && rest.size() > name.size() && is_tag_name_end(rest[name.size()]);
}

// The end of the tag that starts at `at`: just past its '>', skipping quoted attribute values,
// which may hold '>' themselves; the end of the text when the tag is not closed.
std::size_t tag_end(std::string_view html, std::size_t at) {
  for (std::size_t i = at + 1; i < html.size(); ++i) {
    if (html[i] == '>') return i + 1;
    if (html[i] != '=') continue;
    std::size_t v = html.find_first_not_of(" \t\n\f\r", i + 1);
    if (v == std::string_view::npos) return html.size();
    if (html[v] != '"' && html[v] != '\'') continue;
    std::size_t close = html.find(html[v], v + 1);
    if (close == std::string_view::npos) return html.size();
    i = close;
  }
  return html.size();
}

}  // namespace

std::size_t metadata_prefix_length(std::string_view html) {
  std::size_t needed = 0;
  bool title_open = false;
  for (std::size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    if (tag_at(html, at, "meta")) {
      needed = std::max(needed, tag_end(html, at));
    } else if (tag_at(html, at, "/title")) {
      needed = std::max(needed, tag_end(html, at));
      title_open = false;
    } else if (tag_at(html, at, "title")) {
      title_open = true;
    }
  }
  return title_open ? html.size() : needed;
}

}  // namespace quorbin::link_preview
