#include "image/dib_pixels.hpp"

#include <bit>
#include <cstring>
#include <optional>
#include <vector>

#include "image/bgr_rows.hpp"

namespace quorbin::image::dib {
namespace {

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits. A table replaces the division
// per sample: channels are rarely wider than 10 bits, and wider ones are first cut to 16.
class Channel {
 public:
  explicit Channel(std::uint32_t mask) : mask_(mask) {
    if (mask == 0) return;
    shift_ = std::countr_zero(mask);
    int width = std::bit_width(mask >> shift_);
    if (width > 16) {
      shift_ += width - 16;
      width = 16;
    }
    std::uint32_t max = (std::uint32_t{1} << width) - 1;
    table_.resize(max + 1);
    for (std::uint32_t v = 0; v <= max; ++v) table_[v] = static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }

  bool present() const { return mask_ != 0; }
  std::uint8_t operator()(std::uint32_t pixel) const { return mask_ == 0 ? 0 : table_[(pixel & mask_) >> shift_]; }

 private:
  std::uint32_t mask_;
  int shift_ = 0;
  std::vector<std::uint8_t> table_;
};

std::uint32_t read_pixel(std::string_view row, std::uint32_t x, std::uint16_t bit_count) {
  return bit_count == 16 ? read_u16(row, std::size_t{x} * 2) : read_u32(row, std::size_t{x} * 4);
}

// The stored row that becomes output row y.
std::string_view stored_row(const Header& header, std::string_view pixels, std::uint32_t y) {
  std::uint32_t index = header.top_down ? y : header.height - 1 - y;
  return pixels.substr(std::size_t{index} * header.stride, header.stride);
}

std::uint32_t load_u32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Whether any pixel's alpha is above zero once scaled to 8 bits: a wide alpha channel whose
// values all round to zero is as transparent-less as one of zeros.
bool alpha_used(const Header& header, std::string_view pixels, std::uint32_t alpha_mask) {
  const Channel alpha(alpha_mask);
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::string_view row = stored_row(header, pixels, y);
    if (header.bit_count == 32) {
      // Whole rows at a time first: an opaque-less screenshot has to be read to its end.
      std::uint32_t seen = 0;
      for (std::uint32_t x = 0; x < header.width; ++x) seen |= load_u32(row.data() + std::size_t{x} * 4);
      if ((seen & alpha_mask) == 0) continue;
    }
    for (std::uint32_t x = 0; x < header.width; ++x) {
      if (alpha(read_pixel(row, x, header.bit_count)) != 0) return true;
    }
  }
  return false;
}

// Where an 8-bit channel sits in a 32-bit pixel, as a byte index; none for other masks.
std::optional<std::size_t> byte_of(std::uint32_t mask) {
  for (std::size_t k = 0; k < 4; ++k) {
    if (mask == std::uint32_t{0xFF} << (8 * k)) return k;
  }
  return std::nullopt;
}

// Copies the channel bytes at the given indices of each 32-bit pixel.
template <bool Alpha>
void copy_byte_channels(const Header& header, std::string_view pixels, Image& out, std::size_t r, std::size_t g,
                        std::size_t b, std::size_t a) {
  for (std::uint32_t y = 0; y < header.height; ++y) {
    const char* from = stored_row(header, pixels, y).data();
    std::uint8_t* to = out.row(y).data();
    for (std::uint32_t x = 0; x < header.width; ++x, from += 4) {
      *to++ = static_cast<std::uint8_t>(from[r]);
      *to++ = static_cast<std::uint8_t>(from[g]);
      *to++ = static_cast<std::uint8_t>(from[b]);
      if constexpr (Alpha) *to++ = static_cast<std::uint8_t>(from[a]);
    }
  }
}

// The usual layout, B, G, R, A in memory, a whole pixel at a time.
void copy_bgra_rows(const Header& header, std::string_view pixels, Image& out) {
  for (std::uint32_t y = 0; y < header.height; ++y) {
    const auto* from = reinterpret_cast<const std::uint8_t*>(stored_row(header, pixels, y).data());
    bgr_rows::swap_red_blue_quads(from, out.row(y).data(), header.width);
  }
}

template <bool Alpha>
void copy_channel_bytes(const Header& header, std::string_view pixels, Image& out, std::size_t r, std::size_t g,
                        std::size_t b, std::size_t a) {
  if (Alpha && r == 2 && g == 1 && b == 0 && a == 3) {
    copy_bgra_rows(header, pixels, out);
  } else {
    copy_byte_channels<Alpha>(header, pixels, out, r, g, b, a);
  }
}

// The usual 32-bit layout read as opaque RGB in one pass, watching the alpha byte on the way
// instead of reading the whole image once more beforehand; none as soon as a row shows alpha,
// which the general path then reads as RGBA.
std::optional<Image> decode_opaque_bgra(const Header& header, std::string_view pixels) {
  const Masks& m = header.masks;
  if (header.bit_count != 32 || m.red != 0x00FF0000 || m.green != 0x0000FF00 || m.blue != 0x000000FF) return std::nullopt;
  if (m.alpha != 0 && m.alpha != 0xFF000000) return std::nullopt;
  auto out = Image::for_overwrite(header.width, header.height, PixelFormat::Rgb8);
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::uint32_t seen = bgr_rows::bgrx_to_rgb(reinterpret_cast<const std::uint8_t*>(stored_row(header, pixels, y).data()),
                                               out.row(y).data(), header.width);
    if ((seen & m.alpha) != 0) return std::nullopt;
  }
  return out;
}

// 32-bit pixels whose channels are whole bytes (every common layout) are copied byte by byte,
// without the table look-ups.
bool decode_byte_channels(const Header& header, std::string_view pixels, bool alpha, Image& out) {
  if (header.bit_count != 32) return false;
  auto r = byte_of(header.masks.red), g = byte_of(header.masks.green), b = byte_of(header.masks.blue);
  auto a = alpha ? byte_of(header.masks.alpha) : std::optional<std::size_t>(3);
  if (!r || !g || !b || !a) return false;
  if (alpha) copy_channel_bytes<true>(header, pixels, out, *r, *g, *b, *a);
  else copy_channel_bytes<false>(header, pixels, out, *r, *g, *b, *a);
  return true;
}

Image decode_masked(const Header& header, std::string_view pixels) {
  if (auto opaque = decode_opaque_bgra(header, pixels)) return std::move(*opaque);
  bool alpha = header.masks.alpha != 0 && alpha_used(header, pixels, header.masks.alpha);
  auto out = Image::for_overwrite(header.width, header.height, alpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8);
  if (decode_byte_channels(header, pixels, alpha, out)) return out;
  Channel red(header.masks.red), green(header.masks.green), blue(header.masks.blue), opacity(alpha ? header.masks.alpha : 0);
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::string_view row = stored_row(header, pixels, y);
    std::uint8_t* to = out.row(y).data();
    for (std::uint32_t x = 0; x < header.width; ++x) {
      std::uint32_t pixel = read_pixel(row, x, header.bit_count);
      *to++ = red(pixel);
      *to++ = green(pixel);
      *to++ = blue(pixel);
      if (alpha) *to++ = opacity(pixel);
    }
  }
  return out;
}

Image decode_bgr(const Header& header, std::string_view pixels) {
  auto out = Image::for_overwrite(header.width, header.height, PixelFormat::Rgb8);
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::string_view row = stored_row(header, pixels, y);
    std::uint8_t* to = out.row(y).data();
    for (std::size_t i = 0; i < std::size_t{header.width} * 3; i += 3) {
      *to++ = static_cast<std::uint8_t>(row[i + 2]);
      *to++ = static_cast<std::uint8_t>(row[i + 1]);
      *to++ = static_cast<std::uint8_t>(row[i]);
    }
  }
  return out;
}

Result<Image> decode_indexed(const Header& header, std::string_view pixels) {
  std::size_t entries = header.color_table.size() / 4;
  unsigned bits = header.bit_count;
  unsigned per_byte = 8 / bits;
  auto index_mask = static_cast<std::uint8_t>((1u << bits) - 1);
  auto out = Image::for_overwrite(header.width, header.height, PixelFormat::Rgb8);
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::string_view row = stored_row(header, pixels, y);
    std::uint8_t* to = out.row(y).data();
    for (std::uint32_t x = 0; x < header.width; ++x) {
      // The leftmost pixel sits in the most significant bits of its byte.
      auto byte = static_cast<std::uint8_t>(row[x / per_byte]);
      unsigned shift = 8 - bits * (x % per_byte + 1);
      std::size_t index = (byte >> shift) & index_mask;
      if (index >= entries) return fail("colour index {} outside the table of {} entries", index, entries);
      std::string_view entry = header.color_table.substr(index * 4, 4);
      *to++ = static_cast<std::uint8_t>(entry[2]);
      *to++ = static_cast<std::uint8_t>(entry[1]);
      *to++ = static_cast<std::uint8_t>(entry[0]);
    }
  }
  return out;
}

}  // namespace

Result<Image> decode_pixels(const Header& header, std::string_view pixels) {
  std::uint64_t needed = std::uint64_t{header.stride} * header.height;
  if (pixels.size() < needed) return fail("truncated pixel data ({} bytes of {})", pixels.size(), needed);
  switch (header.bit_count) {
    case 1: case 4: case 8: return decode_indexed(header, pixels);
    case 24: return decode_bgr(header, pixels);
    default: return decode_masked(header, pixels);
  }
}

}  // namespace quorbin::image::dib
