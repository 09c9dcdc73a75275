#include "brotli_encode.hpp"

#include <brotli/encode.h>

namespace quorbin::tools {

Result<std::vector<std::uint8_t>> brotli_compress(std::string_view bytes) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(bytes.size()));
  std::size_t written = out.size();
  if (out.empty() || BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                                           reinterpret_cast<const std::uint8_t*>(bytes.data()), &written,
                                           out.data()) == BROTLI_FALSE) {
    return fail("Brotli compression of {} bytes failed", bytes.size());
  }
  out.resize(written);
  return out;
}

}  // namespace quorbin::tools
