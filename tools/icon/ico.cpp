#include "ico.hpp"

namespace quorbin::tools {
namespace {

void put16(std::string& out, std::uint32_t value) {
  out.push_back(char(value & 0xff));
  out.push_back(char((value >> 8) & 0xff));
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

}  // namespace

Result<std::string> ico_file(std::span<const IcoImage> images) {
  constexpr std::uint32_t kHeaderBytes = 6, kEntryBytes = 16;
  std::string out;
  put16(out, 0);  // reserved
  put16(out, 1);  // an icon, not a cursor
  put16(out, std::uint32_t(images.size()));
  std::uint32_t offset = kHeaderBytes + kEntryBytes * std::uint32_t(images.size());
  for (const auto& image : images) {
    if (image.size == 0 || image.size > 256) return fail("an icon image of {} pixels", image.size);
    const auto side = char(image.size == 256 ? 0 : image.size);  // 0 stands for 256
    out.push_back(side);
    out.push_back(side);
    out.push_back(0);  // no palette
    out.push_back(0);  // reserved
    put16(out, 1);     // planes
    put16(out, 32);    // bits per pixel
    put32(out, std::uint32_t(image.png.size()));
    put32(out, offset);
    offset += std::uint32_t(image.png.size());
  }
  for (const auto& image : images) out += image.png;
  return out;
}

}  // namespace quorbin::tools
