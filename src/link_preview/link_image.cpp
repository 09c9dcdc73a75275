#include "link_preview/link_image.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "image/decode.hpp"
#include "image/resample.hpp"
#include "image/webp.hpp"
#include "util/path_text.hpp"
#include "util/replace_file.hpp"

namespace quorbin::link_preview {
namespace {

std::uint32_t scaled_side(std::uint32_t side, double factor) {
  return static_cast<std::uint32_t>(std::max(1.0, std::round(side * factor)));
}

// Two fetches for the same item may write at once; each writes a file of its own and renames it
// over the target, so readers see one whole image or the other.
std::atomic<std::uint64_t> next_temporary{0};

}  // namespace

ImageSize link_image_size(std::uint32_t width, std::uint32_t height) {
  if (width <= LINK_IMAGE_MAX_EDGE && height <= LINK_IMAGE_MAX_EDGE) return {width, height};
  double box = LINK_IMAGE_MAX_EDGE;
  double factor = std::min(box / width, box / height);
  return {scaled_side(width, factor), scaled_side(height, factor)};
}

std::string link_image_file_name(const util::Uuid& id) { return fmt::format("{}.webp", util::to_simple(id)); }

std::optional<std::string> make_link_image(std::string_view bytes) {
  auto decoded = image::decode(bytes);
  if (!decoded) return std::nullopt;
  ImageSize size = link_image_size(decoded->width(), decoded->height());
  auto encoded = size == ImageSize{decoded->width(), decoded->height()}
                     ? image::encode_webp_lossless(*decoded)
                     : image::encode_webp_lossless(image::resize_area(*decoded, size.width, size.height));
  if (!encoded) return std::nullopt;
  return std::move(*encoded);
}

std::optional<std::string> write_link_image(const std::filesystem::path& thumbnails_dir, const util::Uuid& id,
                                            std::string_view webp) {
  const std::filesystem::path folder = thumbnails_dir / LINK_IMAGE_FOLDER;
  std::error_code error;
  std::filesystem::create_directories(folder, error);  // a failure shows in the write below

  const std::string name = link_image_file_name(id);
  const std::filesystem::path temporary = folder / util::path_from_utf8(fmt::format("{}.{}.tmp", name, next_temporary++));
  if (!util::replace_file(folder / util::path_from_utf8(name), temporary, webp)) return std::nullopt;
  return fmt::format("{}\\{}", LINK_IMAGE_FOLDER, name);
}

}  // namespace quorbin::link_preview
