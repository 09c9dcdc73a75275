#include "store/thumbnail.hpp"

#include <cmath>
#include <algorithm>

#include "image/resample.hpp"
#include "image/webp.hpp"
#include "util/crash.hpp"

namespace quorbin::store {
namespace {

// round() halves away from zero; not-a-number (a zero side met an infinite ratio) and anything
// below 1 become 1. The ratio never lets a side pass the box, so no side can leave 32 bits.
double rounded_side(double side) {
  double r = std::round(side);
  if (std::isnan(r) || r < 1) return 1;
  return r;
}

}  // namespace

ThumbnailSize thumbnail_size(std::uint32_t width, std::uint32_t height) {
  double box = THUMBNAIL_MAX_EDGE;
  double w = width, h = height;
  double by_width = box / w, by_height = box / h;
  double ratio = std::isnan(by_width) ? by_height : std::min(by_width, by_height);
  double new_w = rounded_side(w * ratio), new_h = rounded_side(h * ratio);
  return {static_cast<std::uint32_t>(new_w), static_cast<std::uint32_t>(new_h)};
}

std::optional<std::string> make_thumbnail(const image::Image& image) {
  if (image.width() == 0 || image.height() == 0) return std::nullopt;
  ThumbnailSize size = thumbnail_size(image.width(), image.height());
  auto encoded = image::encode_webp_lossless(image::resize_area(image, size.width, size.height));
  if (!encoded) return std::nullopt;
  return std::move(*encoded);
}

std::string ThumbnailError::message() const {
  switch (kind) {
    case Kind::Decode: return fmt::format("decode image: {}", detail);
    case Kind::Encode: return "encode thumbnail (WebP)";
    case Kind::InvalidUuid: return fmt::format("invalid uuid: {}", detail);
    case Kind::Write: return fmt::format("write thumbnail file: {}", detail);
    case Kind::Sql: return fmt::format("sql update thumbnail_path: {}", detail);
  }
  crash("unknown thumbnail error");
}

}  // namespace quorbin::store
