#include "host/icon.hpp"

#include <vector>

#include "os/os_error.hpp"
#include "os/win32.hpp"

namespace quorbin::host {
namespace {

// A top-down 32-bit DIB of `pixels` (BGRA, alpha in the fourth byte).
os::HBITMAP dib_bitmap(os::HDC screen, std::uint32_t width, std::uint32_t height, const std::vector<os::BYTE>& pixels) {
  os::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(os::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = static_cast<os::LONG>(width);
  info.bmiHeader.biHeight = -static_cast<os::LONG>(height);
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = os::BI_RGB;
  return os::CreateDIBitmap(screen, &info.bmiHeader, os::CBM_INIT, pixels.data(), &info, os::DIB_RGB_COLORS);
}

}  // namespace

Result<os::HICON> create_icon(const Image& image) {
  const std::size_t count = std::size_t{image.width} * image.height;
  if (count == 0 || image.rgba.size() != count * 4) return fail("an icon needs {}x{} RGBA pixels", image.width, image.height);
  std::vector<os::BYTE> colour(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* rgba = &image.rgba[i * 4];
    colour[i * 4] = rgba[2];
    colour[i * 4 + 1] = rgba[1];
    colour[i * 4 + 2] = rgba[0];
    colour[i * 4 + 3] = rgba[3];
  }
  // With alpha in the colour bitmap the mask takes no part: an all-clear one will do.
  std::vector<os::BYTE> mask(count * 4, 0);
  os::HDC screen = os::GetDC(nullptr);
  if (!screen) return fail("GetDC: {}", os::last_os_error_text());
  os::HBITMAP colour_bitmap = dib_bitmap(screen, image.width, image.height, colour);
  os::HBITMAP mask_bitmap = colour_bitmap ? dib_bitmap(screen, image.width, image.height, mask) : nullptr;
  auto bitmap_error = os::last_os_error_text();
  os::ReleaseDC(nullptr, screen);
  os::HICON icon = nullptr;
  std::string icon_error;
  if (mask_bitmap) {
    os::ICONINFO info{os::TRUE, 0, 0, mask_bitmap, colour_bitmap};
    icon = os::CreateIconIndirect(&info);
    if (!icon) icon_error = os::last_os_error_text();
  }
  if (colour_bitmap) os::DeleteObject(colour_bitmap);
  if (mask_bitmap) os::DeleteObject(mask_bitmap);
  if (!mask_bitmap) return fail("CreateDIBitmap: {}", bitmap_error);
  if (!icon) return fail("CreateIconIndirect: {}", icon_error);
  return icon;
}

}  // namespace quorbin::host
