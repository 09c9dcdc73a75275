#include "image/webp.hpp"

#include <webp/decode.h>
#include <webp/encode.h>

#include <optional>

namespace quorbin::image {
namespace {

std::string_view status_text(VP8StatusCode status) {
  switch (status) {
    case VP8_STATUS_OK: return "no error";
    case VP8_STATUS_OUT_OF_MEMORY: return "out of memory";
    case VP8_STATUS_INVALID_PARAM: return "invalid parameter";
    case VP8_STATUS_BITSTREAM_ERROR: return "corrupt data";
    case VP8_STATUS_UNSUPPORTED_FEATURE: return "unsupported feature";
    case VP8_STATUS_SUSPENDED: return "decoding suspended";
    case VP8_STATUS_USER_ABORT: return "decoding aborted";
    case VP8_STATUS_NOT_ENOUGH_DATA: return "truncated data";
  }
  return "unknown error";
}

std::string_view encoding_error_text(WebPEncodingError error) {
  switch (error) {
    case VP8_ENC_ERROR_OUT_OF_MEMORY:
    case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY: return "out of memory";
    case VP8_ENC_ERROR_BAD_DIMENSION: return "width and height must lie between 1 and 16383";
    case VP8_ENC_ERROR_FILE_TOO_BIG: return "file too big";
    default: return "encoder error";
  }
}

// WebP pictures are RGB or RGBA only.
Image widened_to_color(const Image& image) {
  bool alpha = has_alpha(image.format());
  Image out(image.width(), image.height(), alpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8);
  std::span<const std::uint8_t> in = image.pixels();
  std::span<std::uint8_t> to = out.pixels();
  std::size_t step = alpha ? 2 : 1;
  for (std::size_t i = 0, o = 0; i < in.size(); i += step) {
    to[o++] = in[i];
    to[o++] = in[i];
    to[o++] = in[i];
    if (alpha) to[o++] = in[i + 1];
  }
  return out;
}

struct PictureGuard {
  WebPPicture* picture;
  ~PictureGuard() { WebPPictureFree(picture); }
};

struct WriterGuard {
  WebPMemoryWriter* writer;
  ~WriterGuard() { WebPMemoryWriterClear(writer); }
};

// The fastest lossless method with a middling effort: thumbnails are made while a capture
// waits, and at their size this costs a few milliseconds where the library's default takes
// a hundred or more, for files about a third larger.
constexpr int kLosslessMethod = 0;
constexpr float kLosslessEffort = 50;

}  // namespace

Result<Image> decode_webp(std::string_view bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  WebPBitstreamFeatures features{};
  if (VP8StatusCode status = WebPGetFeatures(data, bytes.size(), &features); status != VP8_STATUS_OK) {
    return fail("WebP decode failed: {}", status_text(status));
  }
  if (features.has_animation) return fail("WebP decode failed: animated images are not supported");
  if (auto ok = check_dimensions(features.width, features.height); !ok) {
    return std::unexpected(ok.error().prefixed("WebP decode failed"));
  }
  Image out(static_cast<std::uint32_t>(features.width), static_cast<std::uint32_t>(features.height),
            features.has_alpha ? PixelFormat::Rgba8 : PixelFormat::Rgb8);
  auto into = features.has_alpha ? WebPDecodeRGBAInto : WebPDecodeRGBInto;
  std::span<std::uint8_t> pixels = out.pixels();
  if (into(data, bytes.size(), pixels.data(), pixels.size(), static_cast<int>(out.row_bytes())) == nullptr) {
    return fail("WebP decode failed: corrupt or truncated data");
  }
  return out;
}

Result<std::string> encode_webp_lossless(const Image& image) {
  if (image.width() > WEBP_MAX_DIMENSION || image.height() > WEBP_MAX_DIMENSION) {
    return fail("WebP encode failed: {}", encoding_error_text(VP8_ENC_ERROR_BAD_DIMENSION));
  }
  std::optional<Image> widened;
  if (image.format() == PixelFormat::Gray8 || image.format() == PixelFormat::GrayAlpha8) widened = widened_to_color(image);
  const Image& source = widened ? *widened : image;

  WebPConfig config;
  if (!WebPConfigInit(&config)) return fail("WebP encode failed: the encoder library does not match its headers");
  config.lossless = 1;
  config.method = kLosslessMethod;
  config.quality = kLosslessEffort;
  config.exact = 1;

  WebPPicture picture;
  if (!WebPPictureInit(&picture)) return fail("WebP encode failed: the encoder library does not match its headers");
  PictureGuard picture_guard{&picture};
  picture.use_argb = 1;
  picture.width = static_cast<int>(source.width());
  picture.height = static_cast<int>(source.height());
  int stride = static_cast<int>(source.row_bytes());
  auto import = has_alpha(source.format()) ? WebPPictureImportRGBA : WebPPictureImportRGB;
  if (!import(&picture, source.pixels().data(), stride)) {
    return fail("WebP encode failed: {}", encoding_error_text(picture.error_code));
  }

  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  WriterGuard writer_guard{&writer};
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  if (!WebPEncode(&config, &picture)) return fail("WebP encode failed: {}", encoding_error_text(picture.error_code));
  return std::string(reinterpret_cast<const char*>(writer.mem), writer.size);
}

}  // namespace quorbin::image
