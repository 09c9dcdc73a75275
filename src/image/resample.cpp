#include "image/resample.hpp"

#include <algorithm>
#include <vector>

#include "util/crash.hpp"

namespace quorbin::image {
namespace {

// Along one axis, measured in units of 1/(source × target) of the whole length: source pixel i
// covers [i × target, (i + 1) × target) and target pixel t covers [t × source, (t + 1) × source),
// so every overlap is a whole number and each target pixel's weights add up to `source`.
struct Axis {
  struct Span {
    std::uint32_t first;  // first source pixel under the target pixel
    std::uint32_t count;
    std::size_t weights;  // index of its first weight
  };
  std::vector<Span> spans;
  std::vector<std::uint64_t> weights;
};

Axis axis_weights(std::uint32_t source, std::uint32_t target) {
  Axis axis;
  axis.spans.reserve(target);
  axis.weights.reserve(std::size_t{source} + target);
  for (std::uint64_t t = 0; t < target; ++t) {
    std::uint64_t lo = t * source, hi = (t + 1) * source;
    std::uint64_t first = lo / target, last = (hi - 1) / target;
    axis.spans.push_back({static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first + 1), axis.weights.size()});
    for (std::uint64_t i = first; i <= last; ++i) {
      axis.weights.push_back(std::min((i + 1) * target, hi) - std::max(i * target, lo));
    }
  }
  return axis;
}

// Weighted sums of one source row for every target column.
template <std::size_t C>
void sum_row(const std::uint8_t* row, const Axis& axis, std::uint64_t* out) {
  for (const Axis::Span& span : axis.spans) {
    std::uint64_t acc[C] = {};
    const std::uint8_t* p = row + std::size_t{span.first} * C;
    const std::uint64_t* w = axis.weights.data() + span.weights;
    for (std::uint32_t k = 0; k < span.count; ++k, p += C) {
      for (std::size_t c = 0; c < C; ++c) acc[c] += w[k] * p[c];
    }
    for (std::size_t c = 0; c < C; ++c) *out++ = acc[c];
  }
}

template <std::size_t C>
Image resize(const Image& source, std::uint32_t width, std::uint32_t height) {
  Axis columns = axis_weights(source.width(), width);
  Axis rows = axis_weights(source.height(), height);
  std::uint64_t total = std::uint64_t{source.width()} * source.height();
  std::size_t samples = std::size_t{width} * C;

  Image out(width, height, source.format());
  std::vector<std::uint64_t> row_sums(samples), acc(samples);
  // Neighbouring target rows share a source row at their border (or many rows, when
  // enlarging): its sums are kept rather than made again.
  std::int64_t summed_row = -1;
  for (std::uint32_t y = 0; y < height; ++y) {
    std::fill(acc.begin(), acc.end(), 0);
    const Axis::Span& span = rows.spans[y];
    for (std::uint32_t k = 0; k < span.count; ++k) {
      std::uint32_t j = span.first + k;
      if (j != summed_row) {
        sum_row<C>(source.row(j).data(), columns, row_sums.data());
        summed_row = j;
      }
      std::uint64_t weight = rows.weights[span.weights + k];
      for (std::size_t i = 0; i < samples; ++i) acc[i] += weight * row_sums[i];
    }
    std::uint8_t* to = out.row(y).data();
    for (std::size_t i = 0; i < samples; ++i) to[i] = static_cast<std::uint8_t>((acc[i] + total / 2) / total);
  }
  return out;
}

}  // namespace

Image resize_area(const Image& source, std::uint32_t width, std::uint32_t height) {
  if (source.width() == 0 || source.height() == 0 || width == 0 || height == 0) {
    crash(fmt::format("area resize from {}×{} to {}×{}", source.width(), source.height(), width, height));
  }
  switch (channels(source.format())) {
    case 1: return resize<1>(source, width, height);
    case 2: return resize<2>(source, width, height);
    case 3: return resize<3>(source, width, height);
    default: return resize<4>(source, width, height);
  }
}

}  // namespace quorbin::image
