#pragma once
// The memory of one HTML parse: blocks handed out from a few large chunks and never given back
// one by one, so that the tree is freed at once and without walking it. It keeps to a size, and
// it follows the depth of the parser's element nodes through the parent of each, so that it can
// refuse an element nested deeper than a limit: the depth is what each of the parser's steps
// costs, and the parser offers no limit of its own.
#include <gumbo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "html/html_parse_limits.hpp"

namespace quorbin::html {

class HtmlParseArena {
 public:
  explicit HtmlParseArena(const HtmlParseLimits& limits);

  // A block of `size` bytes, aligned for any of the parser's fields, or null once the arena
  // would pass its size or an element has passed the depth.
  void* allocate(std::size_t size);

  std::size_t bytes() const { return bytes_; }
  unsigned deepest() const { return deepest_; }

  // What a node block carries before it: a check word made from its address, so that a pointer
  // into the middle of some other block is never taken for a node; its depth; and how many svg
  // or math elements it closes in, itself included, up to the nearest HTML element.
  struct Mark {
    std::uint32_t check;
    std::uint16_t depth;
    std::uint16_t foreign_run;
  };

 private:
  struct Chunk {
    std::unique_ptr<std::byte[]> memory;
    std::size_t size;
  };

  std::byte* take(std::size_t size);
  bool follow_new_nodes();
  bool resolve(std::byte* node, unsigned type, const GumboNode* parent);
  // The mark of the node block at `address`, or none when no node block starts there.
  Mark* mark_of(const void* address);

  HtmlParseLimits limits_;
  std::size_t bytes_ = 0;
  unsigned deepest_ = 0;
  bool refused_ = false;
  std::vector<Chunk> chunks_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  // Node blocks whose element has not been placed in the tree yet.
  std::vector<std::byte*> pending_;
};

}  // namespace quorbin::html
