#include "image/decode.hpp"

#include "image/bmp.hpp"
#include "image/jpeg.hpp"
#include "image/png.hpp"
#include "image/webp.hpp"
#include "util/crash.hpp"

namespace quorbin::image {

std::optional<ImageFormat> detect_format(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return ImageFormat::Png;
  if (bytes.starts_with("\xFF\xD8\xFF")) return ImageFormat::Jpeg;
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return ImageFormat::Webp;
  if (bytes.starts_with("BM")) return ImageFormat::Bmp;
  return std::nullopt;
}

Result<Image> decode(std::string_view bytes) {
  auto format = detect_format(bytes);
  if (!format) return fail("unsupported image format (expected PNG, JPEG, WebP or BMP)");
  switch (*format) {
    case ImageFormat::Png: return decode_png(bytes);
    case ImageFormat::Jpeg: return decode_jpeg(bytes);
    case ImageFormat::Webp: return decode_webp(bytes);
    case ImageFormat::Bmp: return decode_bmp(bytes);
  }
  crash("unknown image format");
}

}  // namespace quorbin::image
