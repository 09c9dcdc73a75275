#include "image/dib_header.hpp"

#include <cstdlib>

#include "image/image.hpp"

namespace quorbin::image::dib {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr std::uint32_t kV4HeaderSize = 108;   // BITMAPV4HEADER
constexpr std::uint32_t kV5HeaderSize = 124;   // BITMAPV5HEADER
constexpr std::size_t kMasksInV4 = 40;         // where V4 and V5 keep their four masks
constexpr std::size_t kColorEntrySize = 4;     // RGBQUAD

bool supported_depth(std::uint16_t bit_count, std::uint32_t compression) {
  if (compression == BI_BITFIELDS) return bit_count == 16 || bit_count == 32;
  switch (bit_count) {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return false;
  }
}

// The layouts that BI_RGB implies: 5-5-5 for 16 bits, B, G, R and a spare byte for 32.
Masks implied_masks(std::uint16_t bit_count) {
  if (bit_count == 16) return {0x7C00, 0x03E0, 0x001F, 0};
  return {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
}

}  // namespace

std::uint16_t read_u16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8);
}

std::uint32_t read_u32(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(read_u16(bytes, at)) | static_cast<std::uint32_t>(read_u16(bytes, at + 2)) << 16;
}

Result<Header> parse_header(std::string_view dib) {
  if (dib.size() < 4) return fail("truncated info header");
  std::uint32_t header_size = read_u32(dib, 0);
  if (header_size != kInfoHeaderSize && header_size != kV4HeaderSize && header_size != kV5HeaderSize) {
    return fail("unsupported info header size {}", header_size);
  }
  if (dib.size() < header_size) return fail("truncated info header");

  auto width = static_cast<std::int32_t>(read_u32(dib, 4));
  auto height = static_cast<std::int32_t>(read_u32(dib, 8));
  std::uint16_t planes = read_u16(dib, 12);
  std::uint16_t bit_count = read_u16(dib, 14);
  std::uint32_t compression = read_u32(dib, 16);
  std::uint32_t colors_used = read_u32(dib, 32);

  // A negative height means rows run top-down; INT32_MIN has no 32-bit magnitude, hence 64 bits.
  std::int64_t rows = std::llabs(static_cast<std::int64_t>(height));
  if (auto ok = check_dimensions(width, rows); !ok) return std::unexpected(ok.error());
  if (planes != 1) return fail("{} colour planes (expected 1)", planes);
  if (compression != BI_RGB && compression != BI_BITFIELDS) return fail("unsupported compression {}", compression);
  if (!supported_depth(bit_count, compression)) {
    return fail("unsupported bit depth {} for {}", bit_count, compression == BI_RGB ? "BI_RGB" : "BI_BITFIELDS");
  }

  Header header;
  header.width = static_cast<std::uint32_t>(width);
  header.height = static_cast<std::uint32_t>(rows);
  header.top_down = height < 0;
  header.bit_count = bit_count;

  std::uint64_t offset = header_size;
  if (compression == BI_BITFIELDS) {
    // The plain info header is followed by three masks; V4 and V5 hold all four inside.
    std::size_t at = header_size == kInfoHeaderSize ? header_size : kMasksInV4;
    std::size_t count = header_size == kInfoHeaderSize ? 3 : 4;
    if (header_size == kInfoHeaderSize) offset += 3 * 4;
    if (dib.size() < at + count * 4) return fail("truncated colour masks");
    header.masks = {read_u32(dib, at), read_u32(dib, at + 4), read_u32(dib, at + 8), count == 4 ? read_u32(dib, at + 12) : 0};
  } else if (bit_count > 8) {
    header.masks = implied_masks(bit_count);
  }

  // Below 9 bits the table holds colours_used entries (0: all 2^bits); above, a non-zero
  // colours_used announces a table that only palette displays look at, which we skip.
  std::uint64_t entries = colors_used;
  if (bit_count <= 8) {
    std::uint64_t full = std::uint64_t{1} << bit_count;
    if (entries == 0) entries = full;
    if (entries > full) return fail("colour table of {} entries for {} bits per pixel", entries, bit_count);
  }
  std::uint64_t table_bytes = entries * kColorEntrySize;
  if (dib.size() < offset + table_bytes) return fail("truncated colour table");
  if (bit_count <= 8) header.color_table = dib.substr(offset, table_bytes);
  header.headers_end = offset + table_bytes;

  header.stride = ((std::uint64_t{bit_count} * header.width + 31) / 32) * 4;
  return header;
}

}  // namespace quorbin::image::dib
