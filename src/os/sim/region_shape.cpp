#include "os/sim/region_shape.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorbin::os::sim {
namespace {

bool apply(RegionShape::Op op, bool in_a, bool in_b) {
  switch (op) {
    case RegionShape::Op::And: return in_a && in_b;
    case RegionShape::Op::Or: return in_a || in_b;
    case RegionShape::Op::Xor: return in_a != in_b;
    case RegionShape::Op::Diff: return in_a && !in_b;
  }
  return false;
}

bool covers(const std::vector<RegionShape::Span>* spans, int x) {
  return spans != nullptr &&
         std::ranges::any_of(*spans, [x](const RegionShape::Span& s) { return s.left <= x && x < s.right; });
}

void add_edges(std::vector<int>& edges, const std::vector<RegionShape::Span>* spans) {
  if (spans == nullptr) return;
  for (const auto& s : *spans) {
    edges.push_back(s.left);
    edges.push_back(s.right);
  }
}

std::vector<RegionShape::Span> combine_spans(const std::vector<RegionShape::Span>* a,
                                             const std::vector<RegionShape::Span>* b, RegionShape::Op op) {
  std::vector<int> edges;
  add_edges(edges, a);
  add_edges(edges, b);
  std::ranges::sort(edges);
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<RegionShape::Span> out;
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    if (!apply(op, covers(a, edges[i]), covers(b, edges[i]))) continue;
    if (!out.empty() && out.back().right == edges[i])
      out.back().right = edges[i + 1];
    else
      out.push_back({edges[i], edges[i + 1]});
  }
  return out;
}

}  // namespace

RegionShape RegionShape::rectangle(int x1, int y1, int x2, int y2) {
  auto [left, right] = std::minmax(x1, x2);
  auto [top, bottom] = std::minmax(y1, y2);
  RegionShape out;
  if (left < right) out.append(top, bottom, {{left, right}});
  return out;
}

RegionShape RegionShape::rounded_rectangle(int x1, int y1, int x2, int y2, int ellipse_w, int ellipse_h) {
  auto [left, right] = std::minmax(x1, x2);
  auto [top, bottom] = std::minmax(y1, y2);
  const long long width = static_cast<long long>(right) - left;
  const long long height = static_cast<long long>(bottom) - top;
  const long long ew = std::min(std::llabs(ellipse_w), width);
  const long long eh = std::min(std::llabs(ellipse_h), height);
  if (ew < 2 || eh < 2) return rectangle(left, top, right, bottom);

  const double rx = static_cast<double>(ew) / 2;
  const double ry = static_cast<double>(eh) / 2;
  // Rows at or beyond this distance from both the top and the bottom edge are not inset.
  const long long corner_rows = static_cast<long long>(std::ceil(ry));
  RegionShape out;
  for (long long row = 0; row < height; ++row) {
    if (row == corner_rows && height - corner_rows > corner_rows) {
      out.append(static_cast<int>(top + row), static_cast<int>(bottom - corner_rows), {{left, right}});
      row = height - corner_rows - 1;
      continue;
    }
    // How far this row's centre lies from the centre line of the nearer corner ellipse.
    const double centre = static_cast<double>(row) + 0.5;
    double d = 0;
    if (centre < ry) d = ry - centre;
    if (centre > static_cast<double>(height) - ry) d = centre - (static_cast<double>(height) - ry);
    const double half_width = rx * std::sqrt(std::max(0.0, 1.0 - (d / ry) * (d / ry)));
    const auto inset = static_cast<int>(std::llround(rx - half_width));
    const int y = static_cast<int>(top + row);
    if (left + inset < right - inset) out.append(y, y + 1, {{left + inset, right - inset}});
  }
  return out;
}

RegionShape RegionShape::combine(const RegionShape& a, const RegionShape& b, Op op) {
  std::vector<int> rows;
  for (const auto* shape : {&a, &b})
    for (const auto& band : shape->bands_) {
      rows.push_back(band.top);
      rows.push_back(band.bottom);
    }
  std::ranges::sort(rows);
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  RegionShape out;
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    out.append(rows[i], rows[i + 1], combine_spans(a.spans_at(rows[i]), b.spans_at(rows[i]), op));
  return out;
}

RECT RegionShape::box() const {
  if (bands_.empty()) return RECT{0, 0, 0, 0};
  RECT r{bands_.front().spans.front().left, bands_.front().top, bands_.front().spans.back().right,
         bands_.back().bottom};
  for (const auto& band : bands_) {
    r.left = std::min<LONG>(r.left, band.spans.front().left);
    r.right = std::max<LONG>(r.right, band.spans.back().right);
  }
  return r;
}

bool RegionShape::contains(int x, int y) const { return covers(spans_at(y), x); }

void RegionShape::append(int top, int bottom, std::vector<Span> spans) {
  if (spans.empty() || top >= bottom) return;
  if (!bands_.empty() && bands_.back().bottom == top && bands_.back().spans == spans) {
    bands_.back().bottom = bottom;
    return;
  }
  bands_.push_back(Band{top, bottom, std::move(spans)});
}

const std::vector<RegionShape::Span>* RegionShape::spans_at(int y) const {
  auto it = std::ranges::upper_bound(bands_, y, {}, &Band::top);
  if (it == bands_.begin()) return nullptr;
  --it;
  return y < it->bottom ? &it->spans : nullptr;
}

}  // namespace quorbin::os::sim
