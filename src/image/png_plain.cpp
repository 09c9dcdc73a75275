#include "image/png_plain.hpp"

// The input side of z_stream const, as our data is.
#define ZLIB_CONST
#include <zlib.h>

#include <cstdint>
#include <cstring>

#include "image/png_chunks.hpp"
#include "image/png_rows.hpp"

namespace quorbin::image {
namespace {

constexpr std::uint32_t kSrgbGamma = 45455;  // gAMA of sRGB, which libpng leaves uncorrected
using png_chunks::kSignature;
using png_chunks::read_be32;
using png_rows::kFilterNone;
using png_rows::kFilterUp;

struct Chunk {
  std::string_view type;
  std::string_view data;
};

// The chunks after the signature, each checked against its CRC.
class Chunks {
 public:
  explicit Chunks(std::string_view bytes) : rest_(bytes) {}

  // The next chunk; none at the end of the data and at a damaged or cut-off chunk.
  std::optional<Chunk> next() {
    if (rest_.size() < 12) return std::nullopt;
    std::uint32_t length = read_be32(rest_, 0);
    if (length > rest_.size() - 12) return std::nullopt;
    std::string_view typed = rest_.substr(4, 4 + std::size_t{length});
    auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size());
    if (crc != read_be32(rest_, 8 + std::size_t{length})) return std::nullopt;
    rest_.remove_prefix(12 + std::size_t{length});
    return Chunk{typed.substr(0, 4), typed.substr(4)};
  }

 private:
  std::string_view rest_;
};

std::optional<PixelFormat> format_of_color_type(std::uint8_t color_type) {
  switch (color_type) {
    case 0: return PixelFormat::Gray8;
    case 2: return PixelFormat::Rgb8;
    case 4: return PixelFormat::GrayAlpha8;
    case 6: return PixelFormat::Rgba8;
    default: return std::nullopt;
  }
}

// Ancillary chunks that leave the decoded samples as they are.
bool harmless(const Chunk& chunk) {
  if (chunk.type == "gAMA") return chunk.data.size() == 4 && read_be32(chunk.data, 0) == kSrgbGamma;
  for (std::string_view type : {"sRGB", "cHRM", "pHYs", "tIME", "tEXt", "zTXt", "iTXt"}) {
    if (chunk.type == type) return true;
  }
  return false;
}

// Skips the harmless chunks up to the next one of `type`; none when another chunk comes first.
std::optional<Chunk> skip_to(Chunks& chunks, std::string_view type) {
  while (auto chunk = chunks.next()) {
    if (chunk->type == type) return chunk;
    if (!harmless(*chunk)) return std::nullopt;
  }
  return std::nullopt;
}

// The zlib stream spread over consecutive IDAT chunks, inflated into whatever buffer it is given.
// The stream's Adler-32 is computed here, on the way, rather than by zlib, and compared with the
// stream's own at its end.
class IdatStream {
 public:
  IdatStream(Chunks& chunks, std::string_view first) : chunks_(chunks) {
    initialised_ = inflateInit(&stream_) == Z_OK;
    ready_ = initialised_ && inflateValidate(&stream_, 0) == Z_OK;
    feed(first);
  }
  ~IdatStream() {
    if (initialised_) inflateEnd(&stream_);
  }
  IdatStream(const IdatStream&) = delete;
  IdatStream& operator=(const IdatStream&) = delete;

  bool ready() const { return ready_; }

  // Fills all of `out`; false when the stream is damaged or ends first.
  bool read(std::uint8_t* out, std::size_t size) {
    stream_.next_out = out;
    stream_.avail_out = static_cast<uInt>(size);
    while (stream_.avail_out > 0) {
      if (ended_ || (stream_.avail_in == 0 && !refill())) return false;
      int rc = inflate(&stream_, Z_NO_FLUSH);
      if (rc == Z_STREAM_END) ended_ = true;
      else if (rc != Z_OK) return false;
    }
    adler_ = png_rows::adler32(adler_, out, size);
    return true;
  }

  // After the last row: the stream ends there, its checksum verified, with nothing left over.
  bool finish() {
    std::uint8_t extra = 0;
    while (!ended_) {
      if (stream_.avail_in == 0 && !refill()) return false;
      stream_.next_out = &extra;
      stream_.avail_out = 1;
      int rc = inflate(&stream_, Z_NO_FLUSH);
      if (stream_.avail_out == 0 || (rc != Z_OK && rc != Z_STREAM_END)) return false;
      ended_ = rc == Z_STREAM_END;
    }
    // The stream ends with its checksum, big-endian; one split across two chunks is left to libpng.
    auto consumed = static_cast<std::size_t>(stream_.next_in - chunk_begin_);
    if (consumed < 4) return false;
    std::string_view trailer(reinterpret_cast<const char*>(stream_.next_in) - 4, 4);
    return stream_.avail_in == 0 && read_be32(trailer, 0) == adler_;
  }

 private:
  void feed(std::string_view data) {
    chunk_begin_ = reinterpret_cast<const Bytef*>(data.data());
    stream_.next_in = chunk_begin_;
    stream_.avail_in = static_cast<uInt>(data.size());
  }

  bool refill() {
    auto chunk = chunks_.next();
    if (!chunk || chunk->type != "IDAT") return false;
    feed(chunk->data);
    return true;
  }

  Chunks& chunks_;
  z_stream stream_{};
  const Bytef* chunk_begin_ = nullptr;
  std::uint32_t adler_ = 1;
  bool initialised_ = false;
  bool ready_ = false;
  bool ended_ = false;
};

bool read_rows(IdatStream& stream, Image& out) {
  const std::size_t n = out.row_bytes();
  for (std::uint32_t y = 0; y < out.height(); ++y) {
    std::uint8_t filter = 0;
    std::uint8_t* row = out.row(y).data();
    if (!stream.read(&filter, 1) || !stream.read(row, n)) return false;
    // Up on the first row adds the zeros above it: nothing to do.
    if (filter == kFilterUp && y > 0) png_rows::add_row_above(row, row - n, n);
    else if (filter != kFilterUp && filter != kFilterNone) return false;
  }
  return stream.finish();
}

}  // namespace

std::optional<Image> decode_plain_png(std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  Chunks chunks(bytes.substr(kSignature.size()));
  auto header = chunks.next();
  if (!header || header->type != "IHDR" || header->data.size() != 13) return std::nullopt;
  std::string_view h = header->data;
  std::uint32_t width = read_be32(h, 0), height = read_be32(h, 4);
  auto format = format_of_color_type(static_cast<std::uint8_t>(h[9]));
  // 8 bits per sample, deflate, the standard filters, no interlacing.
  if (h[8] != 8 || !format || h[10] != 0 || h[11] != 0 || h[12] != 0) return std::nullopt;
  if (!check_dimensions(width, height)) return std::nullopt;
  auto first = skip_to(chunks, "IDAT");
  if (!first) return std::nullopt;

  auto out = Image::for_overwrite(width, height, *format);
  IdatStream stream(chunks, first->data);
  if (!stream.ready() || !read_rows(stream, out)) return std::nullopt;
  if (!skip_to(chunks, "IEND")) return std::nullopt;
  return out;
}

}  // namespace quorbin::image
