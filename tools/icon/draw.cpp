#include "draw.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quorbin::tools {
namespace {

// The design lives on a 256-unit square; every size samples it at its pixel centres.
constexpr double kDesign = 256.0;

struct Colour {
  double r, g, b;  // 0..1
};

constexpr Colour hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

struct Pixel {
  Colour colour{0, 0, 0};
  double alpha = 0;
};

struct RoundedRect {
  double left, top, right, bottom, radius;

  // Signed distance in design units: negative inside.
  double distance(double x, double y) const {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double qx = std::abs(x - cx) - ((right - left) / 2 - radius);
    const double qy = std::abs(y - cy) - ((bottom - top) / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
  }
};

constexpr RoundedRect kBoard{42, 38, 214, 238, 26};
constexpr RoundedRect kSheet{66, 72, 190, 222, 12};
constexpr RoundedRect kClipBase{84, 50, 172, 84, 10};
constexpr RoundedRect kClipLoop{106, 18, 150, 62, 16};
constexpr RoundedRect kClipHole{119, 28, 137, 44, 7};
constexpr std::array<RoundedRect, 4> kRows{{
    {86, 102, 170, 114, 6},
    {86, 128, 156, 140, 6},
    {86, 154, 170, 166, 6},
    {86, 180, 136, 192, 6},
}};

constexpr Colour kBoardTop = hex(0x38bdf8);
constexpr Colour kBoardBottom = hex(0x0284c7);
constexpr Colour kSheetColour = hex(0xf8fafc);
constexpr Colour kAccentRow = hex(0x0ea5e9);
constexpr Colour kRow = hex(0xcbd5e1);
constexpr Colour kClip = hex(0x0b1535);
// Keeps the dark clip visible on a dark taskbar.
constexpr Colour kClipRim = hex(0xe0f2fe);
constexpr double kClipRimWidth = 8;

// Area coverage of a pixel whose centre lies `distance` pixels from an edge.
double coverage(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

// Straight-alpha "over".
void paint(Pixel& pixel, Colour colour, double alpha) {
  if (alpha <= 0) return;
  const double out = alpha + pixel.alpha * (1 - alpha);
  auto mix = [&](double top, double below) { return (top * alpha + below * pixel.alpha * (1 - alpha)) / out; };
  pixel.colour = {mix(colour.r, pixel.colour.r), mix(colour.g, pixel.colour.g), mix(colour.b, pixel.colour.b)};
  pixel.alpha = out;
}

Pixel shade(double x, double y, double pixels_per_unit) {
  auto cover = [&](double distance_units) { return coverage(distance_units * pixels_per_unit); };
  Pixel pixel;
  const double t = std::clamp((y - kBoard.top) / (kBoard.bottom - kBoard.top), 0.0, 1.0);
  const Colour board{kBoardTop.r + (kBoardBottom.r - kBoardTop.r) * t, kBoardTop.g + (kBoardBottom.g - kBoardTop.g) * t,
                     kBoardTop.b + (kBoardBottom.b - kBoardTop.b) * t};
  paint(pixel, board, cover(kBoard.distance(x, y)));
  paint(pixel, kSheetColour, cover(kSheet.distance(x, y)));
  for (std::size_t i = 0; i < kRows.size(); ++i) paint(pixel, i == 0 ? kAccentRow : kRow, cover(kRows[i].distance(x, y)));
  const double clip = std::max(std::min(kClipBase.distance(x, y), kClipLoop.distance(x, y)), -kClipHole.distance(x, y));
  paint(pixel, kClipRim, cover(clip - kClipRimWidth));
  paint(pixel, kClip, cover(clip));
  return pixel;
}

std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// Fully transparent pixels take the colour of their painted neighbours, spreading outwards, so
// that averaging the image down (which weighs colours without their alpha) does not darken the
// rim. `passes` bounds how far the colour spreads.
void bleed(std::vector<Pixel>& pixels, std::uint32_t size, int passes) {
  std::vector<bool> known(pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) known[i] = pixels[i].alpha > 0;
  for (int pass = 0; pass < passes; ++pass) {
    std::vector<bool> next = known;
    for (std::uint32_t y = 0; y < size; ++y) {
      for (std::uint32_t x = 0; x < size; ++x) {
        const std::size_t at = std::size_t{y} * size + x;
        if (known[at]) continue;
        Colour sum{0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const std::int64_t nx = std::int64_t{x} + dx, ny = std::int64_t{y} + dy;
            if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
            const std::size_t n = static_cast<std::size_t>(ny) * size + static_cast<std::size_t>(nx);
            if (!known[n]) continue;
            sum = {sum.r + pixels[n].colour.r, sum.g + pixels[n].colour.g, sum.b + pixels[n].colour.b};
            ++count;
          }
        }
        if (count == 0) continue;
        pixels[at].colour = {sum.r / count, sum.g / count, sum.b / count};
        next[at] = true;
      }
    }
    known = std::move(next);
  }
}

}  // namespace

image::Image draw_icon(std::uint32_t size) {
  const double units_per_pixel = kDesign / size;
  std::vector<Pixel> pixels(std::size_t{size} * size);
  for (std::uint32_t y = 0; y < size; ++y) {
    for (std::uint32_t x = 0; x < size; ++x) {
      pixels[std::size_t{y} * size + x] = shade((x + 0.5) * units_per_pixel, (y + 0.5) * units_per_pixel, 1 / units_per_pixel);
    }
  }
  // Far enough for the 32-pixel image, whose pixels each average an 8 × 8 block of the 256 one.
  bleed(pixels, size, 16);
  image::Image icon(size, size, image::PixelFormat::Rgba8);
  auto out = icon.pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    out[i * 4 + 0] = byte(pixels[i].colour.r);
    out[i * 4 + 1] = byte(pixels[i].colour.g);
    out[i * 4 + 2] = byte(pixels[i].colour.b);
    out[i * 4 + 3] = byte(pixels[i].alpha);
  }
  return icon;
}

}  // namespace quorbin::tools
