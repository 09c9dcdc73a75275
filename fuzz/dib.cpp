// Windows bitmaps: every image the DIB and BMP decoders accept is written by our BMP encoder, at
// both opaque depths, to a file that decodes to the same image.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "check.hpp"
#include "clipboard/bmp_encode.hpp"
#include "image/bmp.hpp"

using quorbin::fuzz::check;
namespace clipboard = quorbin::clipboard;
namespace image = quorbin::image;

namespace {

void check_written_reads_back(const image::Image& decoded) {
  for (auto depth : {clipboard::OpaqueDepth::Bits24, clipboard::OpaqueDepth::Bits32}) {
    auto file = clipboard::encode_bmp(decoded, depth);
    check(file.has_value(), "a decoded image encodes");
    auto again = image::decode_bmp(*file);
    check(again.has_value(), "the written file decodes");
    check(*again == decoded, "the written file decodes to the same image");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (auto dib = image::decode_dib(bytes)) check_written_reads_back(*dib);
  if (auto bmp = image::decode_bmp(bytes)) check_written_reads_back(*bmp);
  return 0;
}
