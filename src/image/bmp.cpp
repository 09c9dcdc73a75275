#include "image/bmp.hpp"

#include "image/dib_header.hpp"
#include "image/dib_pixels.hpp"

#include <optional>

namespace quorbin::image {
namespace {

constexpr std::size_t kFileHeaderSize = 14;  // BITMAPFILEHEADER

Result<Image> decode_dib_at(std::string_view dib, std::optional<std::uint64_t> pixel_offset) {
  auto header = dib::parse_header(dib);
  if (!header) return std::unexpected(header.error());
  std::uint64_t offset = pixel_offset.value_or(header->headers_end);
  if (offset < header->headers_end) return fail("pixel data offset lies inside the headers");
  if (offset > dib.size()) return fail("pixel data offset lies past the end of the data");
  return dib::decode_pixels(*header, dib.substr(offset));
}

}  // namespace

Result<Image> decode_bmp(std::string_view bytes) {
  if (!bytes.starts_with("BM")) return fail("BMP decode failed: not a BMP file");
  if (bytes.size() < kFileHeaderSize) return fail("BMP decode failed: truncated file header");
  std::uint32_t pixel_offset = dib::read_u32(bytes, 10);
  // The offset counts from the start of the file; the DIB begins after the file header.
  if (pixel_offset < kFileHeaderSize) return fail("BMP decode failed: pixel data offset lies inside the headers");
  auto image = decode_dib_at(bytes.substr(kFileHeaderSize), pixel_offset - kFileHeaderSize);
  if (!image) return std::unexpected(image.error().prefixed("BMP decode failed"));
  return image;
}

Result<Image> decode_dib(std::string_view bytes) {
  auto image = decode_dib_at(bytes, std::nullopt);
  if (!image) return std::unexpected(image.error().prefixed("DIB decode failed"));
  return image;
}

}  // namespace quorbin::image
