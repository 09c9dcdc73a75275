#include "image/png_chunks.hpp"

namespace quorbin::image::png_chunks {

std::uint32_t read_be32(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return v;
}

bool lengths_fit(std::string_view file) {
  if (!file.starts_with(kSignature)) return true;
  std::string_view rest = file.substr(kSignature.size());
  constexpr std::size_t kFraming = 12;  // length, type and CRC
  while (rest.size() >= 8) {
    std::uint32_t length = read_be32(rest, 0);
    if (rest.size() < kFraming || length > rest.size() - kFraming) return false;
    if (rest.substr(4, 4) == "IEND") return true;
    rest.remove_prefix(kFraming + std::size_t{length});
  }
  return true;
}

}  // namespace quorbin::image::png_chunks
