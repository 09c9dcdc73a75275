#include "image/jpeg.hpp"

#include <csetjmp>
#include <cstdio>

// jpeglib.h relies on FILE and size_t being declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace quorbin::image {
namespace {

// libjpeg reports fatal errors through a callback that must not return. We jump back to the
// setjmp in the one small function that made the failing call; only libjpeg's C frames lie
// between, so no C++ destructor is ever skipped.
struct Reader {
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
  bool created = false;

  Reader() = default;
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() {
    if (created) jpeg_destroy_decompress(&info);
  }
};

Reader& reader_of(j_common_ptr info) { return *static_cast<Reader*>(info->client_data); }

[[noreturn]] void on_error(j_common_ptr info) {
  Reader& reader = reader_of(info);
  (*info->err->format_message)(info, reader.message);
  std::longjmp(reader.jump, 1);
}

void on_message(j_common_ptr info, int level) {
  // libjpeg carries on over damaged entropy data, and a picture with a smeared patch is still
  // worth showing; but at the end of the data it would invent grey rows, and a cut-off file must
  // fail rather than pass as whole.
  if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) on_error(info);
}

bool start(Reader& reader, std::string_view bytes) {
  reader.info.err = jpeg_std_error(&reader.errors);
  reader.errors.error_exit = on_error;
  reader.errors.emit_message = on_message;
  reader.info.client_data = &reader;
  if (setjmp(reader.jump)) return false;
  jpeg_create_decompress(&reader.info);
  reader.created = true;
  jpeg_mem_src(&reader.info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&reader.info, TRUE);
  return true;
}

bool read_rows(Reader& reader, Image& out) {
  if (setjmp(reader.jump)) return false;
  jpeg_start_decompress(&reader.info);
  while (reader.info.output_scanline < reader.info.output_height) {
    JSAMPROW row = out.row(reader.info.output_scanline).data();
    jpeg_read_scanlines(&reader.info, &row, 1);
  }
  jpeg_finish_decompress(&reader.info);
  return true;
}

}  // namespace

Result<Image> decode_jpeg(std::string_view bytes) {
  Reader reader;
  if (!start(reader, bytes)) return fail("JPEG decode failed: {}", reader.message);
  jpeg_decompress_struct& info = reader.info;
  if (auto ok = check_dimensions(info.image_width, info.image_height); !ok) {
    return std::unexpected(ok.error().prefixed("JPEG decode failed"));
  }
  PixelFormat format = PixelFormat::Rgb8;
  switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
      info.out_color_space = JCS_GRAYSCALE;
      format = PixelFormat::Gray8;
      break;
    case JCS_CMYK:
    case JCS_YCCK: return fail("JPEG decode failed: CMYK images are not supported");
    default: info.out_color_space = JCS_RGB; break;
  }
  Image out(info.image_width, info.image_height, format);
  if (!read_rows(reader, out)) return fail("JPEG decode failed: {}", reader.message);
  return out;
}

}  // namespace quorbin::image
