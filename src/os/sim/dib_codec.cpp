#include "os/sim/dib_codec.hpp"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace quorbin::os::sim {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are copied as little-endian DWORDs");

// Larger bitmaps fail as if memory had run out; no clipboard image comes near it.
constexpr std::size_t kMaxBytes = std::size_t{1} << 30;
constexpr std::size_t kMaskSlot = sizeof(BITMAPINFOHEADER);

struct Masks {
  DWORD red, green, blue, alpha;
};

DWORD read_dword(const BYTE* p) {
  DWORD v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

bool known_header_size(DWORD size) { return size == 40 || size == 52 || size == 56 || size == 108 || size == 124; }

Masks masks_of(const DibLayout& layout, const BYTE* info) {
  if (layout.compression == BI_BITFIELDS) {
    DWORD alpha = layout.header_size >= 56 ? read_dword(info + kMaskSlot + 12) : 0;
    return {read_dword(info + kMaskSlot), read_dword(info + kMaskSlot + 4), read_dword(info + kMaskSlot + 8), alpha};
  }
  if (layout.bit_count == 16) return {0x7C00, 0x03E0, 0x001F, 0};
  // BI_RGB at 32 bits: the fourth byte travels along as the pixel's alpha byte.
  return {kRedMask, kGreenMask, kBlueMask, kAlphaMask};
}

// One channel of a 16- or 32-bit pixel scaled to 8 bits, its shift and range worked out once per
// image rather than once per sample.
class Channel {
 public:
  explicit Channel(DWORD mask)
      : mask_(mask), shift_(mask ? std::countr_zero(mask) : 0), max_(std::uint64_t{mask} >> shift_) {}
  std::uint32_t operator()(DWORD raw) const {
    if (mask_ == 0) return 0;
    std::uint64_t value = (std::uint64_t{raw} & mask_) >> shift_;
    return static_cast<std::uint32_t>((value * 255 + max_ / 2) / max_);
  }

 private:
  DWORD mask_;
  int shift_;
  std::uint64_t max_;
};

struct Channels {
  explicit Channels(const Masks& m) : red(m.red), green(m.green), blue(m.blue), alpha(m.alpha) {}
  std::uint32_t operator()(DWORD raw) const { return alpha(raw) << 24 | red(raw) << 16 | green(raw) << 8 | blue(raw); }
  Channel red, green, blue, alpha;
};

std::uint32_t from_quad(const RGBQUAD& q) {
  return std::uint32_t{q.rgbRed} << 16 | std::uint32_t{q.rgbGreen} << 8 | q.rgbBlue;
}

std::uint32_t read_pixel(const DibLayout& layout, const Channels& channels, const std::vector<RGBQUAD>& palette,
                         const BYTE* line, std::size_t x) {
  switch (layout.bit_count) {
    case 24: return from_quad(RGBQUAD{line[3 * x], line[3 * x + 1], line[3 * x + 2], 0});
    case 16: return channels(DWORD{line[2 * x]} | DWORD{line[2 * x + 1]} << 8);
    case 32: return channels(read_dword(line + 4 * x));
    default: {
      const std::size_t bit = x * layout.bit_count;
      const unsigned shift = 8 - layout.bit_count - bit % 8;
      const std::size_t index = (line[bit / 8] >> shift) & ((1u << layout.bit_count) - 1);
      return index < palette.size() ? from_quad(palette[index]) : 0;
    }
  }
}

// 32-bit pixels already in the screen's layout need no scaling: each is the stored DWORD with the
// bits of an absent alpha channel cleared. Answers the bits to keep, or none for other layouts.
std::optional<DWORD> screen_layout_keep(const DibLayout& layout, const Masks& m) {
  if (layout.bit_count != 32 || m.red != kRedMask || m.green != kGreenMask || m.blue != kBlueMask) return std::nullopt;
  if (m.alpha != 0 && m.alpha != kAlphaMask) return std::nullopt;
  return kRedMask | kGreenMask | kBlueMask | m.alpha;
}

}  // namespace

bool bitmap_fits(LONG width, LONG rows) {
  if (width <= 0 || rows <= 0) return false;
  // 32 bits per pixel is the widest row any format here has.
  return static_cast<std::size_t>(width) * 4 <= kMaxBytes / static_cast<std::size_t>(rows);
}

std::optional<DibLayout> dib_layout(const BITMAPINFOHEADER& h) {
  if (!known_header_size(h.biSize) || h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == INT32_MIN ||
      h.biPlanes != 1)
    return std::nullopt;
  const bool indexed = h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8;
  const bool masked = h.biBitCount == 16 || h.biBitCount == 32;
  if (!indexed && !masked && h.biBitCount != 24) return std::nullopt;
  if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && masked)) return std::nullopt;

  DibLayout l{};
  l.header_size = h.biSize;
  l.width = h.biWidth;
  l.rows = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  l.top_down = h.biHeight < 0;
  l.bit_count = h.biBitCount;
  l.compression = h.biCompression;
  const std::size_t palette_max = indexed ? std::size_t{1} << h.biBitCount : 256;
  if (h.biClrUsed > palette_max) return std::nullopt;
  l.colour_entries = indexed && h.biClrUsed == 0 ? palette_max : h.biClrUsed;
  if (!bitmap_fits(l.width, l.rows)) return std::nullopt;
  l.stride = (static_cast<std::size_t>(l.width) * l.bit_count + 31) / 32 * 4;
  l.image_bytes = l.stride * static_cast<std::size_t>(l.rows);
  const std::size_t mask_bytes = l.header_size == sizeof(BITMAPINFOHEADER) && l.compression == BI_BITFIELDS ? 12 : 0;
  l.info_bytes = l.header_size + mask_bytes + sizeof(RGBQUAD) * l.colour_entries;
  return l;
}

gdi::Bitmap decode_dib(const DibLayout& layout, const BYTE* info, const BYTE* bits) {
  const Masks masks = masks_of(layout, info);
  std::vector<RGBQUAD> palette;
  if (layout.bit_count <= 8) {
    palette.resize(layout.colour_entries);
    std::memcpy(palette.data(), info + layout.info_bytes - sizeof(RGBQUAD) * palette.size(),
                sizeof(RGBQUAD) * palette.size());
  }
  gdi::Bitmap out{layout.width, layout.rows, {}};
  const auto width = static_cast<std::size_t>(layout.width);
  const auto rows = static_cast<std::size_t>(layout.rows);
  out.pixels.resize(width * rows);  // left unset: every pixel is written below
  const std::optional<DWORD> keep = screen_layout_keep(layout, masks);
  const Channels channels(masks);
  for (std::size_t row = 0; row < rows; ++row) {
    const BYTE* line = bits + layout.stride * (layout.top_down ? row : rows - 1 - row);
    std::uint32_t* to = out.pixels.data() + row * width;
    if (keep == 0xFFFFFFFF) {
      std::memcpy(to, line, width * sizeof *to);
    } else if (keep) {
      for (std::size_t x = 0; x < width; ++x) to[x] = read_dword(line + 4 * x) & *keep;
    } else {
      for (std::size_t x = 0; x < width; ++x) to[x] = read_pixel(layout, channels, palette, line, x);
    }
  }
  return out;
}

bool can_encode(const DibLayout& layout) {
  return (layout.bit_count == 24 && layout.compression == BI_RGB) || layout.bit_count == 32;
}

void encode_dib_rows(const gdi::Bitmap& bitmap, const DibLayout& layout, std::size_t first, std::size_t count,
                     BYTE* bits) {
  const auto width = static_cast<std::size_t>(bitmap.width);
  const auto rows = static_cast<std::size_t>(bitmap.height);
  for (std::size_t scan = first; scan < first + count; ++scan) {
    const std::size_t row = layout.top_down ? scan : rows - 1 - scan;
    BYTE* line = bits + layout.stride * (scan - first);
    const std::uint32_t* from = bitmap.pixels.data() + row * width;
    // A 32-bit row is the bitmap's own row: no padding, the same bytes.
    if (layout.bit_count == 32) {
      std::memcpy(line, from, width * sizeof *from);
      continue;
    }
    std::memset(line, 0, layout.stride);
    for (std::size_t x = 0; x < width; ++x) {
      line[3 * x] = static_cast<BYTE>(from[x]);
      line[3 * x + 1] = static_cast<BYTE>(from[x] >> 8);
      line[3 * x + 2] = static_cast<BYTE>(from[x] >> 16);
    }
  }
}

void write_screen_masks(BYTE* info) {
  const std::array<DWORD, 3> masks{kRedMask, kGreenMask, kBlueMask};
  std::memcpy(info + kMaskSlot, masks.data(), sizeof masks);
}

}  // namespace quorbin::os::sim
