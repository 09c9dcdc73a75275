#include "html/html_parse.hpp"

#include <csetjmp>
#include <string>
#include <type_traits>

#include "html/html_attribute_filter.hpp"
#include "html/html_parse_arena.hpp"

namespace quorbin::html {
namespace {

// What the allocator needs to leave a parse that reached a limit. The parser is C and keeps
// nothing of its own outside the arena, so a jump from inside it back to the start of the parse
// skips no destructor and loses no memory; its partial tree goes with the arena.
struct Escape {
  HtmlParseArena* arena;
  std::jmp_buf back;
};

void* allocate(void* userdata, std::size_t size) {
  auto* escape = static_cast<Escape*>(userdata);
  void* block = escape->arena->allocate(size);
  if (!block) std::longjmp(escape->back, 1);
  return block;
}

// Blocks go back with the whole arena.
void deallocate(void*, void*) {}

// The parser's releases differ in how a fragment's context is named: by its tag in this one, by
// its tag name in the later one that the Windows build links.
template <class Context>
void set_fragment_context(Context& field, GumboTag tag) {
  if constexpr (std::is_same_v<Context, GumboTag>) {
    field = tag;
  } else {
    field = tag == GUMBO_TAG_LAST ? nullptr : gumbo_normalized_tagname(tag);
  }
}

// The parse itself, apart from anything with a destructor: nothing may live in the frames that
// the jump leaves.
const GumboOutput* guarded_parse(const GumboOptions& options, Escape& escape, const std::string& html) {
  if (setjmp(escape.back) != 0) return nullptr;
  return gumbo_parse_with_options(&options, html.data(), html.size());
}

}  // namespace

HtmlParse::HtmlParse() = default;
HtmlParse::HtmlParse(HtmlParse&&) noexcept = default;
HtmlParse& HtmlParse::operator=(HtmlParse&&) noexcept = default;
HtmlParse::~HtmlParse() = default;

std::size_t HtmlParse::arena_bytes() const { return arena_->bytes(); }
unsigned HtmlParse::deepest() const { return arena_->deepest(); }

HtmlParse parse_html(std::string_view html, GumboTag fragment_context, const HtmlParseLimits& limits) {
  const std::string filtered = html_without_unread_attributes(html);
  HtmlParse parse;
  parse.arena_ = std::make_unique<HtmlParseArena>(limits);
  Escape escape{parse.arena_.get(), {}};
  GumboOptions options = kGumboDefaultOptions;
  options.allocator = allocate;
  options.deallocator = deallocate;
  options.userdata = &escape;
  // Recording parse errors copies the stack of open elements for each one, and nothing here
  // reads them.
  options.max_errors = 0;
  set_fragment_context(options.fragment_context, fragment_context);
  parse.output_ = guarded_parse(options, escape, filtered);
  return parse;
}

}  // namespace quorbin::html
