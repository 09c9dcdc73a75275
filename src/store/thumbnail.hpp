#pragma once
// Thumbnails of image items: a lossless WebP picture whose longer side is THUMBNAIL_MAX_EDGE.
#include <cstdint>
#include <optional>
#include <string>

#include "image/image.hpp"

namespace quorbin::store {

// A thumbnail fits in a box of this many pixels a side.
inline constexpr std::uint32_t THUMBNAIL_MAX_EDGE = 320;

struct ThumbnailSize {
  std::uint32_t width;
  std::uint32_t height;
  friend bool operator==(const ThumbnailSize&, const ThumbnailSize&) = default;
};

// The size that fills the box while keeping the aspect ratio (small images are enlarged), each
// side rounded half away from zero and at least 1.
ThumbnailSize thumbnail_size(std::uint32_t width, std::uint32_t height);

// The thumbnail of `image` as lossless WebP bytes, or none when it cannot be encoded.
std::optional<std::string> make_thumbnail(const image::Image& image);

// What went wrong while a thumbnail was made again for a stored item.
struct ThumbnailError {
  enum class Kind { Decode, Encode, InvalidUuid, Write, Sql };
  Kind kind;
  // The failing layer's own text (the decoder's, the UUID parser's, the system's or the
  // database's); Encode has none.
  std::string detail;

  // The display text, e.g. "decode image: …".
  std::string message() const;
};

}  // namespace quorbin::store
