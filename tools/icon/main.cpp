// quorbin_icon_maker OUTPUT.png: draws the 256-pixel application icon. Its output is committed as
// ui/public/icon.png, so the page's build needs nothing beyond npm.
// quorbin_icon_maker --ico OUTPUT.ico ICON.png: the Windows icon file of the executable, in 16, 24,
// 32, 48, 64 and 256 pixels; the 256-pixel image is ICON.png's bytes as they are, so that the
// executable's largest icon and the page's /icon.png are the same file.
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "draw.hpp"
#include "ico.hpp"
#include "image/png.hpp"

namespace {

constexpr std::array<std::uint32_t, 5> kDrawnIcoSizes{16, 24, 32, 48, 64};

quorbin::Result<std::string> drawn_png(std::uint32_t size) {
  return quorbin::image::encode_png(quorbin::tools::draw_icon(size));
}

quorbin::Result<std::string> read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in) return quorbin::fail("cannot read {}", path);
  return bytes.str();
}

quorbin::Result<std::string> ico_bytes(const char* icon_png) {
  std::vector<quorbin::tools::IcoImage> images;
  for (std::uint32_t size : kDrawnIcoSizes) {
    auto png = drawn_png(size);
    if (!png) return std::unexpected(png.error());
    images.push_back({size, std::move(*png)});
  }
  auto largest = read_file(icon_png);
  if (!largest) return std::unexpected(largest.error());
  images.push_back({256, std::move(*largest)});
  return quorbin::tools::ico_file(images);
}

int write_output(const char* path, const quorbin::Result<std::string>& bytes) {
  if (!bytes) {
    fmt::print(stderr, "quorbin_icon_maker: {}\n", bytes.error().message);
    return 1;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  out.close();
  if (!out) {
    fmt::print(stderr, "quorbin_icon_maker: cannot write {}\n", path);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--ico") return write_output(argv[2], ico_bytes(argv[3]));
  if (argc == 2) return write_output(argv[1], drawn_png(256));
  fmt::print(stderr, "usage: quorbin_icon_maker OUTPUT.png | quorbin_icon_maker --ico OUTPUT.ico ICON.png\n");
  return 2;
}
