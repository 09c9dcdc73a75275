#pragma once
// The preview image of a link: shrunk into a 480 × 480 box, stored as lossless WebP in the
// folder "links" of the thumbnails folder, one file per item.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "util/uuid.hpp"

namespace quorbin::link_preview {

inline constexpr std::uint32_t LINK_IMAGE_MAX_EDGE = 480;
inline constexpr std::string_view LINK_IMAGE_FOLDER = "links";

struct ImageSize {
  std::uint32_t width;
  std::uint32_t height;
  friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// An image with a side over the box is scaled to fit inside it, each side rounded to the nearest
// integer and at least 1; a smaller one keeps its size.
ImageSize link_image_size(std::uint32_t width, std::uint32_t height);

// The item id's 32 lower-case hex digits and ".webp".
std::string link_image_file_name(const util::Uuid& id);

// PNG, JPEG, WebP or BMP bytes as the stored WebP file; none when they do not decode or the
// result does not encode.
std::optional<std::string> make_link_image(std::string_view bytes);

// Writes the file for `id`, replacing an older one; the result is the path relative to
// `thumbnails_dir` ("links\<name>"), or none when the file cannot be written.
std::optional<std::string> write_link_image(const std::filesystem::path& thumbnails_dir, const util::Uuid& id,
                                            std::string_view webp);

}  // namespace quorbin::link_preview
