#include "window_icon.hpp"

#include "host/assets/asset_table.hpp"
#include "image/png.hpp"
#include "image/resample.hpp"

namespace quorbin::tools {

Result<std::vector<std::uint8_t>> default_window_icon(std::string_view icon_png) {
  auto icon = image::decode_png(icon_png);
  if (!icon) return std::unexpected(icon.error().prefixed("icon.png"));
  if (icon->width() != 256 || icon->height() != 256 || icon->format() != image::PixelFormat::Rgba8) {
    return fail("icon.png must be 256 × 256 in 8-bit RGBA, not {} × {} in {} channels", icon->width(), icon->height(),
                image::channels(icon->format()));
  }
  const image::Image small = image::resize_area(*icon, host::kDefaultWindowIconSide, host::kDefaultWindowIconSide);
  return std::vector<std::uint8_t>(small.pixels().begin(), small.pixels().end());
}

}  // namespace quorbin::tools
