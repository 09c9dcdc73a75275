#include "os/sim/gdi_internal.hpp"

#include <cstring>

#include "os/sim/dib_codec.hpp"
#include "os/win32/gdi.hpp"
#include "util/crash.hpp"

namespace quorbin::os::sim {
namespace {

std::vector<BYTE> header_bytes(const gdi::Bitmap& bitmap, DibHeader kind, DWORD image_bytes) {
  if (kind == DibHeader::V5) {
    BITMAPV5HEADER h{};
    h.bV5Size = sizeof h;
    h.bV5Width = bitmap.width;
    h.bV5Height = bitmap.height;
    h.bV5Planes = 1;
    h.bV5BitCount = gdi::kScreenBitsPerPixel;
    h.bV5Compression = BI_BITFIELDS;
    h.bV5SizeImage = image_bytes;
    h.bV5RedMask = kRedMask;
    h.bV5GreenMask = kGreenMask;
    h.bV5BlueMask = kBlueMask;
    h.bV5AlphaMask = kAlphaMask;
    h.bV5CSType = LCS_sRGB;
    h.bV5Intent = LCS_GM_IMAGES;
    std::vector<BYTE> out(sizeof h);
    std::memcpy(out.data(), &h, sizeof h);
    return out;
  }
  const BITMAPINFOHEADER h{sizeof h, bitmap.width, bitmap.height, 1, gdi::kScreenBitsPerPixel, BI_BITFIELDS,
                           image_bytes, 0, 0, 0, 0};
  std::vector<BYTE> out(sizeof h + 3 * sizeof(DWORD));
  std::memcpy(out.data(), &h, sizeof h);
  write_screen_masks(out.data());
  return out;
}

}  // namespace

HBITMAP bitmap_from_packed_dib(std::span<const BYTE> dib) {
  BITMAPINFOHEADER header;
  if (dib.size() < sizeof header) return nullptr;
  std::memcpy(&header, dib.data(), sizeof header);
  auto layout = dib_layout(header);
  if (!layout || dib.size() < layout->info_bytes || dib.size() - layout->info_bytes < layout->image_bytes)
    return nullptr;
  return static_cast<HBITMAP>(gdi::add_bitmap(decode_dib(*layout, dib.data(), dib.data() + layout->info_bytes)));
}

Result<std::vector<BYTE>> packed_dib_from_bitmap(HBITMAP bitmap, DibHeader header) {
  auto source = gdi::find_bitmap(bitmap);
  if (!source) return fail("not a live bitmap");
  const BITMAPINFOHEADER probe{sizeof(BITMAPINFOHEADER), source->width, source->height, 1, gdi::kScreenBitsPerPixel,
                               BI_BITFIELDS, 0, 0, 0, 0, 0};
  auto layout = dib_layout(probe);
  // Every live bitmap passed the same size limit when it was made.
  if (!layout) crash("packed_dib_from_bitmap: a live bitmap has no DIB layout");
  // The size limit keeps the bits within a DWORD, the width of the header's field for them.
  const DWORD image_bytes = static_cast<DWORD>(layout->image_bytes);
  std::vector<BYTE> out = header_bytes(*source, header, image_bytes);
  const std::size_t bits_at = out.size();
  out.resize(bits_at + image_bytes);
  encode_dib_rows(*source, *layout, 0, static_cast<std::size_t>(source->height), out.data() + bits_at);
  return out;
}

std::optional<gdi::Bitmap> bitmap_pixels(HBITMAP bitmap) {
  auto source = gdi::find_bitmap(bitmap);
  if (!source) return std::nullopt;
  return *source;
}

bool bitmap_is_live(HBITMAP bitmap) { return gdi::kind_of(bitmap) == gdi::Kind::Bitmap; }

bool delete_bitmap(HBITMAP bitmap) { return gdi::remove(bitmap, gdi::Kind::Bitmap); }

bool region_is_live(HRGN region) { return gdi::kind_of(region) == gdi::Kind::Region; }

bool delete_region(HRGN region) { return gdi::remove(region, gdi::Kind::Region); }

}  // namespace quorbin::os::sim
