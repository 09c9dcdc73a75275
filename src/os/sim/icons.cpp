// Icons. An icon is a copy of the bitmaps it was made from, kept as straight RGBA pixels so
// tests can read what the tray shows.
#include <algorithm>

#include <map>
#include <mutex>

#include "os/sim/failure.hpp"
#include "os/sim/gdi_internal.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/tray.hpp"

namespace quorbin::os::sim {
namespace {

struct Icons {
  std::mutex mutex;
  std::map<HICON, IconImage> images;
  // Icon handles have a range of their own, apart from windows, GDI objects and memory blocks.
  std::uintptr_t next = 0x50000010;
};

Icons& icons() {
  static auto* i = new Icons;
  return *i;
}

constexpr std::uint32_t kAlpha = 0xFF000000u;
constexpr std::uint32_t kColour = 0x00FFFFFFu;

// A mask pixel counts as set when it is not black.
bool set(std::uint32_t pixel) { return (pixel & kColour) != 0; }

std::optional<IconImage> colour_icon(const gdi::Bitmap& colour, const gdi::Bitmap& mask) {
  if (mask.width != colour.width || mask.height != colour.height) return std::nullopt;
  IconImage image{colour.width, colour.height, {colour.pixels.begin(), colour.pixels.end()}};
  const bool has_alpha = std::any_of(image.pixels.begin(), image.pixels.end(),
                                     [](std::uint32_t p) { return (p & kAlpha) != 0; });
  if (!has_alpha)
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
      image.pixels[i] = set(mask.pixels[i]) ? 0 : (image.pixels[i] | kAlpha);
  return image;
}

// The upper half of the mask is ANDed with the screen, the lower half XORed onto it: AND clear
// paints the XOR colour (black or white); AND set leaves the screen as it is (transparent), or
// inverts it where the XOR bit is set, which an image without a screen shows as transparent.
std::optional<IconImage> monochrome_icon(const gdi::Bitmap& mask) {
  if (mask.height % 2 != 0) return std::nullopt;
  const LONG height = mask.height / 2;
  const std::size_t half = static_cast<std::size_t>(mask.width) * height;
  IconImage image{mask.width, height, std::vector<std::uint32_t>(half)};
  for (std::size_t i = 0; i < half; ++i) {
    if (set(mask.pixels[i])) continue;
    image.pixels[i] = kAlpha | (set(mask.pixels[half + i]) ? kColour : 0);
  }
  return image;
}

std::optional<IconImage> image_of(const ICONINFO& info) {
  auto mask = bitmap_pixels(info.hbmMask);
  if (!mask) return std::nullopt;
  if (info.hbmColor == nullptr) return monochrome_icon(*mask);
  auto colour = bitmap_pixels(info.hbmColor);
  if (!colour) return std::nullopt;
  return colour_icon(*colour, *mask);
}

}  // namespace

std::optional<IconImage> find_icon(HICON icon) {
  std::lock_guard lock(icons().mutex);
  auto it = icons().images.find(icon);
  if (it == icons().images.end()) return std::nullopt;
  return it->second;
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

HICON CreateIconIndirect(PICONINFO piconinfo) {
  if (sim::enter("CreateIconIndirect", sim::arg(piconinfo))) return nullptr;
  if (piconinfo == nullptr) return sim::failed<HICON>(ERROR_INVALID_PARAMETER, nullptr);
  auto image = sim::image_of(*piconinfo);
  if (!image) return sim::failed<HICON>(ERROR_INVALID_PARAMETER, nullptr);
  auto& table = sim::icons();
  std::lock_guard lock(table.mutex);
  auto icon = reinterpret_cast<HICON>(table.next);
  table.next += 4;
  table.images.emplace(icon, std::move(*image));
  return icon;
}

BOOL DestroyIcon(HICON hIcon) {
  if (sim::enter("DestroyIcon", sim::arg(hIcon))) return FALSE;
  auto& table = sim::icons();
  std::lock_guard lock(table.mutex);
  if (table.images.erase(hIcon) == 0) return sim::failed(ERROR_INVALID_CURSOR_HANDLE, FALSE);
  return TRUE;
}

}  // namespace quorbin::os
