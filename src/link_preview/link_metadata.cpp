#include "link_preview/link_metadata.hpp"

#include <gumbo.h>

#include <vector>

#include "html/html_parse.hpp"
#include "link_preview/ascii.hpp"
#include "link_preview/metadata_prefix.hpp"
#include "util/utf8.hpp"

namespace quorbin::link_preview {
namespace {

// The two selectors are plain element names, so matching is a comparison of Gumbo's tag.
constexpr GumboTag META_SELECTOR = GUMBO_TAG_META;
constexpr GumboTag TITLE_SELECTOR = GUMBO_TAG_TITLE;

using Field = std::optional<std::string> LinkMetadata::*;

Field field_for(std::string_view key) {
  if (key == "og:title" || key == "twitter:title") return &LinkMetadata::title;
  if (key == "description" || key == "og:description" || key == "twitter:description")
    return &LinkMetadata::description;
  if (key == "og:image" || key == "og:image:url" || key == "twitter:image") return &LinkMetadata::image_url;
  if (key == "og:site_name") return &LinkMetadata::site_name;
  return nullptr;
}

// The first matching element in document order fills each field.
void take_meta(const GumboElement& meta, LinkMetadata& out) {
  const GumboAttribute* key = gumbo_get_attribute(&meta.attributes, "property");
  if (!key) key = gumbo_get_attribute(&meta.attributes, "name");
  if (!key) return;
  const GumboAttribute* content = gumbo_get_attribute(&meta.attributes, "content");
  if (!content || *content->value == '\0') return;
  Field field = field_for(ascii_lower(key->value));
  if (field && !(out.*field)) out.*field = content->value;
}

bool is_element(const GumboNode& node) { return node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE; }

// Calls `visit` for every element below `root` in document order. The walk keeps its own stack,
// since a page can nest elements far deeper than the thread's stack would allow recursion.
template <class Visit>
void for_each_element(const GumboNode& root, Visit&& visit) {
  std::vector<std::pair<const GumboVector*, unsigned>> stack;
  stack.emplace_back(&root.v.document.children, 0);
  while (!stack.empty()) {
    auto& [children, next] = stack.back();
    if (next == children->length) {
      stack.pop_back();
      continue;
    }
    const auto& node = *static_cast<const GumboNode*>(children->data[next++]);
    if (!is_element(node)) continue;
    visit(node);
    stack.emplace_back(&node.v.element.children, 0);
  }
}

// The text of every text node below `element`, in document order.
std::string text_content(const GumboNode& element) {
  std::string out;
  std::vector<const GumboNode*> pending{&element};
  while (!pending.empty()) {
    const GumboNode* node = pending.back();
    pending.pop_back();
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE || node->type == GUMBO_NODE_CDATA) {
      out += node->v.text.text;
    } else if (is_element(*node)) {
      const GumboVector& children = node->v.element.children;
      for (unsigned i = children.length; i > 0; --i) pending.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
    }
  }
  return out;
}

void limit_chars(std::optional<std::string>& text, std::size_t max_chars) {
  if (!text) return;
  std::size_t pos = 0;
  for (std::size_t chars = 0; chars < max_chars && pos < text->size(); ++chars) utf8::next(*text, pos);
  if (pos == text->size()) return;
  text->resize(pos);
  *text += "\u2026";
}

std::string without_www(std::string host) {
  std::size_t cut = 0;
  while (std::string_view(host).substr(cut).starts_with("www.")) cut += 4;
  return host.substr(cut);
}

}  // namespace

LinkMetadata extract_link_metadata(std::string_view html, const url::Url& page_url) {
  html::HtmlParse parse = html::parse_html(html.substr(0, metadata_prefix_length(html)));

  // A page past the parser's limits gives nothing, as a page without metadata does.
  LinkMetadata out;
  const GumboNode* first_title = nullptr;
  if (parse.output()) {
    for_each_element(*parse.output()->document, [&](const GumboNode& node) {
      if (node.v.element.tag == META_SELECTOR) take_meta(node.v.element, out);
      if (node.v.element.tag == TITLE_SELECTOR && !first_title) first_title = &node;
    });
  }

  if (!out.title && first_title) {
    std::string text = text_content(*first_title);
    std::string_view trimmed = utf8::trim(text);
    if (!trimmed.empty()) out.title = std::string(trimmed);
  }
  if (!out.site_name && page_url.host() && page_url.host()->kind != url::HostKind::Empty)
    out.site_name = without_www(page_url.host_text());
  limit_chars(out.title, TITLE_MAX_CHARS);
  limit_chars(out.description, DESCRIPTION_MAX_CHARS);
  return out;
}

}  // namespace quorbin::link_preview
