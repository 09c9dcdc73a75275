#pragma once
// A region as GDI keeps one: horizontal bands from top to bottom, each holding sorted, disjoint
// spans of pixels. Bands never overlap, empty bands are dropped and touching bands with equal
// spans are merged, so one shape has one form and a plain rectangle is one band of one span.
#include <vector>

#include "os/win32/types.hpp"

namespace quorbin::os::sim {

class RegionShape {
 public:
  struct Span {
    int left;
    int right;  // exclusive
    bool operator==(const Span&) const = default;
  };
  struct Band {
    int top;
    int bottom;  // exclusive
    std::vector<Span> spans;
  };
  enum class Op { And, Or, Xor, Diff };

  RegionShape() = default;  // the empty region

  // Corners in any order; a rectangle without area is the empty region.
  static RegionShape rectangle(int x1, int y1, int x2, int y2);
  // Corners rounded by quarters of an ellipse of ellipse_w x ellipse_h pixels, clamped to the
  // rectangle's size; below 2 pixels in either direction the corners stay square.
  static RegionShape rounded_rectangle(int x1, int y1, int x2, int y2, int ellipse_w, int ellipse_h);
  static RegionShape combine(const RegionShape& a, const RegionShape& b, Op op);

  bool empty() const { return bands_.empty(); }
  // One band of one span: what GDI calls a simple region.
  bool is_rectangle() const { return bands_.size() == 1 && bands_.front().spans.size() == 1; }
  // The bounding rectangle; all zero for the empty region.
  RECT box() const;
  bool contains(int x, int y) const;
  const std::vector<Band>& bands() const { return bands_; }

 private:
  void append(int top, int bottom, std::vector<Span> spans);
  const std::vector<Span>* spans_at(int y) const;

  std::vector<Band> bands_;
};

}  // namespace quorbin::os::sim
