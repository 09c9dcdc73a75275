#include "image/dib_pixels.hpp"

#include <bit>
#include <vector>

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

bool alpha_used(const Header& header, std::string_view pixels, std::uint32_t alpha_mask) {
  for (std::uint32_t y = 0; y < header.height; ++y) {
    std::string_view row = stored_row(header, pixels, y);
    for (std::uint32_t x = 0; x < header.width; ++x) {
      if ((read_pixel(row, x, header.bit_count) & alpha_mask) != 0) return true;
    }
  }
  return false;
}

Image decode_masked(const Header& header, std::string_view pixels) {
  bool alpha = header.masks.alpha != 0 && alpha_used(header, pixels, header.masks.alpha);
  Channel red(header.masks.red), green(header.masks.green), blue(header.masks.blue), opacity(alpha ? header.masks.alpha : 0);
  Image out(header.width, header.height, alpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8);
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
  Image out(header.width, header.height, PixelFormat::Rgb8);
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
  Image out(header.width, header.height, PixelFormat::Rgb8);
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
