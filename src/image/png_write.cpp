// The PNG encoder. A 4K screenshot is 25 MB of samples: libpng's default (zlib level 6 and an
// adaptive filter choice per row) takes over a second for it. Level 1 with the Up filter, which
// turns the repeated rows of screen content into zeros that deflate skips over quickly, takes a
// small part of that, for files little larger (Run-length and Huffman-only deflate give files
// ten times larger here, and no faster). libpng writes the header chunks; the image data is
// filtered and checksummed here sixteen bytes at a time and deflated by zlib directly, as libpng
// would go byte by byte and copy every row once more.
#include <png.h>
// The input side of z_stream const, as our data is.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "image/png.hpp"
#include "image/png_rows.hpp"
#include "util/crash.hpp"

namespace quorbin::image {
namespace {

constexpr int kCompressionLevel = 1;
constexpr int kWindowBits = 15;
// zlib rescans its whole hash table each time the window moves on (every 32 KiB of input); a table
// half the default size halves that part of the work, for files a tenth of a percent larger.
constexpr int kMemoryLevel = 7;
// CMF and FLG of a zlib stream with a 32 KiB window at the fastest level.
constexpr char kZlibHeader[] = {'\x78', '\x01'};
constexpr std::size_t kOutputStep = 256 * 1024;
constexpr std::size_t kIdatSize = 1024 * 1024;

// Raw deflate after the bytes it starts with; the header and the checksum are the caller's.
class Deflater {
 public:
  explicit Deflater(std::string_view start) : out_(start), used_(start.size()) {
    ready_ = deflateInit2(&stream_, kCompressionLevel, Z_DEFLATED, -kWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
  }
  ~Deflater() {
    if (ready_) deflateEnd(&stream_);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  bool ready() const { return ready_; }

  // Z_NO_FLUSH takes all of `bytes`; Z_FINISH ends the stream.
  bool add(const std::uint8_t* bytes, std::size_t n, int flush) {
    stream_.next_in = bytes;
    stream_.avail_in = static_cast<uInt>(n);
    for (;;) {
      // The output grows by doubling, so its zero-filling costs no more than its final size.
      if (used_ == out_.size()) out_.resize(std::max(kOutputStep, out_.size() * 2));
      auto room = static_cast<uInt>(std::min<std::size_t>(out_.size() - used_, std::numeric_limits<uInt>::max()));
      stream_.next_out = reinterpret_cast<Bytef*>(out_.data() + used_);
      stream_.avail_out = room;
      int rc = deflate(&stream_, flush);
      used_ += room - stream_.avail_out;
      if (rc == Z_STREAM_END) return true;
      if (rc != Z_OK && rc != Z_BUF_ERROR) return false;
      if (stream_.avail_out != 0 && flush != Z_FINISH) return true;
    }
  }

  std::string take() {
    out_.resize(used_);
    return std::move(out_);
  }

 private:
  z_stream stream_{};
  std::string out_;
  std::size_t used_;
  bool ready_ = false;
};

// The zlib stream of the image's rows, each Up-filtered behind its filter byte; none when zlib
// fails (out of memory).
std::optional<std::string> compressed_rows(const Image& image) {
  Deflater deflater(std::string_view(kZlibHeader, sizeof kZlibHeader));
  if (!deflater.ready()) return std::nullopt;
  const std::size_t n = image.row_bytes();
  std::vector<std::uint8_t> line(n + 1);
  line[0] = png_rows::kFilterUp;
  std::vector<std::uint8_t> zeros(n);
  std::uint32_t adler = 1;
  for (std::uint32_t y = 0; y < image.height(); ++y) {
    const std::uint8_t* above = y == 0 ? zeros.data() : image.row(y - 1).data();
    png_rows::subtract_row_above(line.data() + 1, image.row(y).data(), above, n);
    adler = png_rows::adler32(adler, line.data(), line.size());
    if (!deflater.add(line.data(), line.size(), Z_NO_FLUSH)) return std::nullopt;
  }
  if (!deflater.add(nullptr, 0, Z_FINISH)) return std::nullopt;
  std::string out = deflater.take();
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(adler >> shift & 0xFF));
  return out;
}

int color_type_of(PixelFormat format) {
  switch (format) {
    case PixelFormat::Gray8: return PNG_COLOR_TYPE_GRAY;
    case PixelFormat::GrayAlpha8: return PNG_COLOR_TYPE_GRAY_ALPHA;
    case PixelFormat::Rgb8: return PNG_COLOR_TYPE_RGB;
    case PixelFormat::Rgba8: return PNG_COLOR_TYPE_RGBA;
  }
  crash("unknown pixel format");
}

struct Output {
  std::string bytes;
  std::string error;
};

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  static_cast<Output*>(png_get_error_ptr(png))->error = message;
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

void on_write(png_structp png, png_bytep data, png_size_t size) {
  static_cast<Output*>(png_get_io_ptr(png))->bytes.append(reinterpret_cast<const char*>(data), size);
}

void on_flush(png_structp) {}

// libpng reports errors by longjmp, so nothing between the setjmp and the end of this function
// has a destructor to skip; the image data and the output live in the caller.
bool write_png(const Image& image, const std::string& data, Output& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, on_error, on_warning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, on_write, on_flush);
  png_set_IHDR(png, info, image.width(), image.height(), 8, color_type_of(image.format()), PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  png_write_info(png, info);
  for (std::size_t at = 0; at < data.size(); at += kIdatSize) {
    std::size_t size = std::min(kIdatSize, data.size() - at);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), reinterpret_cast<png_const_bytep>(data.data() + at), size);
  }
  png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

Result<std::string> encode_png(const Image& image) {
  if (image.row_bytes() > static_cast<std::size_t>(std::numeric_limits<png_int_32>::max())) {
    return fail("PNG encode failed: a row of {} bytes is too long", image.row_bytes());
  }
  auto data = compressed_rows(image);
  if (!data) return fail("PNG encode failed: out of memory");
  Output out;
  if (!write_png(image, *data, out)) return fail("PNG encode failed: {}", out.error.empty() ? "out of memory" : out.error);
  return std::move(out.bytes);
}

}  // namespace quorbin::image
