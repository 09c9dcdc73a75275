// quorbin_icon_maker OUTPUT.png: draws the 256-pixel application icon. Its output is committed as
// ui/public/icon.png, so the page's build needs nothing beyond npm.
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "draw.hpp"
#include "image/png.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "usage: quorbin_icon_maker OUTPUT.png\n");
    return 2;
  }
  auto png = quorbin::image::encode_png(quorbin::tools::draw_icon(256));
  if (!png) {
    fmt::print(stderr, "quorbin_icon_maker: {}\n", png.error().message);
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(png->data(), static_cast<std::streamsize>(png->size()));
  out.close();
  if (!out) {
    fmt::print(stderr, "quorbin_icon_maker: cannot write {}\n", argv[1]);
    return 1;
  }
  return 0;
}
