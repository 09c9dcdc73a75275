#include <gtest/gtest.h>

#include <algorithm>

#include "host/assets/asset_table.hpp"
#include "image/png.hpp"
#include "image/resample.hpp"

namespace quorbin::host {
namespace {

TEST(AppIcon, IsA256PixelRgbaPng) {
  auto icon = image::decode_png(app_icon_png(embedded_asset_table()));
  ASSERT_TRUE(icon) << icon.error().message;
  EXPECT_EQ(icon->width(), 256u);
  EXPECT_EQ(icon->height(), 256u);
  EXPECT_EQ(icon->format(), image::PixelFormat::Rgba8);
  // Transparent around the clipboard, opaque on it.
  EXPECT_EQ(icon->row(0)[3], 0);
  EXPECT_EQ(icon->row(128)[128 * 4 + 3], 255);
}

TEST(DefaultWindowIcon, IsTheAppIconAveragedDownTo32PixelsInRowsFromTheTop) {
  const auto& rgba = embedded_asset_table().default_window_icon;
  ASSERT_EQ(rgba.size(), 4096u);
  auto icon = image::decode_png(app_icon_png(embedded_asset_table()));
  ASSERT_TRUE(icon);
  const image::Image expected = image::resize_area(*icon, 32, 32);
  EXPECT_TRUE(std::ranges::equal(rgba, expected.pixels()));
  // The clip sits at the top: the first rows are not the last ones turned over.
  EXPECT_FALSE(std::ranges::equal(rgba.subspan(0, 128), expected.row(31)));
}

}  // namespace
}  // namespace quorbin::host
