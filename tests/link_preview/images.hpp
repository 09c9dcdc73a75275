#pragma once
// Image files made in the tests themselves.
#include <cstdint>
#include <string>

#include "image/image.hpp"
#include "image/png.hpp"

namespace quorbin::link_preview::testing {

inline image::Image gradient(std::uint32_t width, std::uint32_t height) {
  image::Image out(width, height, image::PixelFormat::Rgb8);
  auto pixels = out.pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 31 % 251);
  return out;
}

inline std::string png(std::uint32_t width, std::uint32_t height) { return *image::encode_png(gradient(width, height)); }

// A 24-bit BMP file padded with trailing bytes to exactly `file_size` bytes (at least its own).
inline std::string padded_bmp(std::uint32_t width, std::uint32_t height, std::size_t file_size) {
  auto u16 = [](std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
  };
  auto u32 = [&](std::string& out, std::uint32_t v) {
    u16(out, v & 0xFFFF);
    u16(out, v >> 16);
  };
  const std::uint32_t row = (width * 3 + 3) / 4 * 4;
  std::string out = "BM";
  u32(out, static_cast<std::uint32_t>(file_size));
  u32(out, 0);
  u32(out, 54);
  u32(out, 40);
  u32(out, width);
  u32(out, height);
  u16(out, 1);
  u16(out, 24);
  for (int i = 0; i < 6; ++i) u32(out, 0);
  out.append(static_cast<std::size_t>(row) * height, '\x40');
  if (out.size() < file_size) out.append(file_size - out.size(), '\0');
  return out;
}

inline const std::string kGif = std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14);

}  // namespace quorbin::link_preview::testing
