#include "html/html_parse_arena.hpp"

#include <gumbo.h>

#include <algorithm>
#include <cstring>

namespace quorbin::html {
namespace {

// Pointers and sizes are the widest fields the parser keeps.
constexpr std::size_t kAlign = 8;
constexpr std::size_t kFirstChunk = 64u << 10;
constexpr std::size_t kLargestChunk = 8u << 20;
using Mark = HtmlParseArena::Mark;
constexpr std::size_t kMarkSize = sizeof(Mark);
static_assert(kMarkSize == 8);
constexpr std::uint32_t kMarkKey = 0x6e6f6465;
constexpr std::uint16_t kUnresolved = UINT16_MAX;
// An element waits here only between its creation and its insertion into the tree, a step or
// two of the parser; more waiting than this is no tree the parser builds.
constexpr std::size_t kMaxPending = 32;

std::size_t round_up(std::size_t size) { return (size + kAlign - 1) & ~(kAlign - 1); }

std::uint32_t check_word(const void* node) {
  return kMarkKey ^ static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(node));
}

// The fields are read as bytes: a block of a node's size may be some other record.
template <class Field>
Field read_field(const std::byte* node, std::size_t offset) {
  Field value;
  std::memcpy(&value, node + offset, sizeof value);
  return value;
}

}  // namespace

HtmlParseArena::HtmlParseArena(const HtmlParseLimits& limits) : limits_(limits) {}

std::byte* HtmlParseArena::take(std::size_t size) {
  if (static_cast<std::size_t>(end_ - next_) < size) {
    std::size_t last = chunks_.empty() ? 0 : chunks_.back().size;
    std::size_t chunk = std::max(std::clamp(last * 2, kFirstChunk, kLargestChunk), size);
    if (chunk > limits_.max_bytes - bytes_) return nullptr;
    // Zeroed, so that what is read of a block before the parser writes it is the same every time.
    chunks_.push_back({std::make_unique<std::byte[]>(chunk), chunk});
    bytes_ += chunk;
    next_ = chunks_.back().memory.get();
    end_ = next_ + chunk;
  }
  std::byte* block = next_;
  next_ += size;
  return block;
}

void* HtmlParseArena::allocate(std::size_t size) {
  if (refused_ || !follow_new_nodes()) {
    refused_ = true;
    return nullptr;
  }
  std::size_t rounded = round_up(size);
  bool node = size == sizeof(GumboNode);
  std::byte* block = take(node ? rounded + kMarkSize : rounded);
  if (!block) {
    refused_ = true;
    return nullptr;
  }
  if (!node) return block;
  std::byte* body = block + kMarkSize;
  Mark mark{check_word(body), kUnresolved, 0};
  std::memcpy(block, &mark, sizeof mark);
  pending_.push_back(body);
  return body;
}

Mark* HtmlParseArena::mark_of(const void* address) {
  // Compared as numbers: the address may lie in none of the chunks.
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  if ((at & (kAlign - 1)) != 0) return nullptr;
  for (auto chunk = chunks_.rbegin(); chunk != chunks_.rend(); ++chunk) {
    const auto begin = reinterpret_cast<std::uintptr_t>(chunk->memory.get());
    if (at < begin + kMarkSize || at >= begin + chunk->size) continue;
    auto* mark = reinterpret_cast<Mark*>(chunk->memory.get() + (at - begin - kMarkSize));
    return mark->check == check_word(address) ? mark : nullptr;
  }
  return nullptr;
}

// Gives the node at `node`, of kind `type` and hung from `parent`, its depth. False when the
// element is nested past the limit, or hangs from something that is no node of this parse, which
// no tree the parser builds does.
bool HtmlParseArena::resolve(std::byte* node, unsigned type, const GumboNode* parent) {
  Mark* mark = mark_of(node);
  if (type == GUMBO_NODE_DOCUMENT) {
    mark->depth = 0;
    return true;
  }
  if (type != GUMBO_NODE_ELEMENT && type != GUMBO_NODE_TEMPLATE) return true;
  const Mark* parent_mark = mark_of(parent);
  if (!parent_mark || parent_mark->depth == kUnresolved) return false;
  auto space = read_field<unsigned>(node, offsetof(GumboNode, v.element.tag_namespace));
  mark->depth = static_cast<std::uint16_t>(parent_mark->depth + 1);
  mark->foreign_run =
      space == GUMBO_NAMESPACE_HTML ? 0 : static_cast<std::uint16_t>(parent_mark->foreign_run + 1);
  deepest_ = std::max<unsigned>(deepest_, mark->depth);
  return mark->depth <= limits_.max_depth && mark->foreign_run <= limits_.max_foreign_depth;
}

// Every node block made since the last allocation, taken in the order the parser made them: a
// parent is always placed in the tree before its children are made, so its depth is known first.
bool HtmlParseArena::follow_new_nodes() {
  std::size_t waiting = 0;
  for (std::byte* node : pending_) {
    auto type = read_field<unsigned>(node, offsetof(GumboNode, type));
    auto parent = read_field<const GumboNode*>(node, offsetof(GumboNode, parent));
    bool element = type == GUMBO_NODE_ELEMENT || type == GUMBO_NODE_TEMPLATE;
    if (element && parent == nullptr) {
      pending_[waiting++] = node;
      continue;
    }
    if (!resolve(node, type, parent)) return false;
  }
  pending_.resize(waiting);
  return waiting <= kMaxPending;
}

}  // namespace quorbin::html
