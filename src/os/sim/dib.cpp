#include "os/sim/dib.hpp"

#include <algorithm>
#include <array>

namespace quorbin::os::sim {
namespace {

constexpr std::size_t kInfoHeader = 40;
constexpr std::size_t kV5Header = 124;
constexpr std::uint32_t kBitfields = 3;
constexpr std::uint32_t kAlphaBitfields = 6;
constexpr std::uint32_t kSrgb = 0x73524742;  // 'sRGB'
constexpr std::uint32_t kGmImages = 4;

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
         std::uint32_t{b[at + 3]} << 24;
}

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The parts of a packed DIB, whatever its header version.
struct Parts {
  std::span<const std::uint8_t> info;  // the 40 bytes every header starts with
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  bool uses_masks = false;
  std::span<const std::uint8_t> colours;
  std::span<const std::uint8_t> pixels;
};

std::optional<Parts> split(std::span<const std::uint8_t> dib) {
  if (dib.size() < kInfoHeader) return std::nullopt;
  std::size_t header = u32(dib, 0);
  if (header < kInfoHeader || header > dib.size()) return std::nullopt;
  Parts p;
  p.info = dib.subspan(0, kInfoHeader);
  std::uint32_t bits = std::uint32_t{dib[14]} | std::uint32_t{dib[15]} << 8;
  std::uint32_t compression = u32(dib, 16);
  std::uint32_t used = u32(dib, 32);
  p.uses_masks = compression == kBitfields || compression == kAlphaBitfields;
  std::size_t at = header;
  std::size_t mask_count = compression == kAlphaBitfields ? 4 : 3;
  if (p.uses_masks && header == kInfoHeader) {
    // A plain info header is followed by its masks.
    if (dib.size() < at + 4 * mask_count) return std::nullopt;
    for (std::size_t i = 0; i < mask_count; ++i) p.masks[i] = u32(dib, at + 4 * i);
    at += 4 * mask_count;
  } else {
    // Later headers hold the masks themselves: red, green and blue from byte 40, alpha from 52.
    for (std::size_t i = 0; i < 4 && kInfoHeader + 4 * (i + 1) <= header; ++i) p.masks[i] = u32(dib, 40 + 4 * i);
  }
  std::size_t entries = used ? used : (bits <= 8 ? std::size_t{1} << bits : 0);
  if (entries > (dib.size() - at) / 4) return std::nullopt;
  p.colours = dib.subspan(at, 4 * entries);
  p.pixels = dib.subspan(at + 4 * entries);
  return p;
}

void append(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::optional<std::vector<std::uint8_t>> dib_to_dibv5(std::span<const std::uint8_t> dib) {
  auto p = split(dib);
  if (!p) return std::nullopt;
  std::vector<std::uint8_t> out(kV5Header, 0);
  std::copy(p->info.begin(), p->info.end(), out.begin());
  put32(out, 0, kV5Header);
  if (p->uses_masks)
    for (std::size_t i = 0; i < 4; ++i) put32(out, 40 + 4 * i, p->masks[i]);
  put32(out, 56, kSrgb);
  put32(out, 108, kGmImages);
  append(out, p->colours);
  append(out, p->pixels);
  return out;
}

std::optional<std::vector<std::uint8_t>> dibv5_to_dib(std::span<const std::uint8_t> dib) {
  auto p = split(dib);
  if (!p) return std::nullopt;
  std::vector<std::uint8_t> out(p->info.begin(), p->info.end());
  put32(out, 0, kInfoHeader);
  if (p->uses_masks) {
    // BI_BITFIELDS behind a plain header: three masks follow it.
    put32(out, 16, kBitfields);
    out.resize(kInfoHeader + 12);
    for (std::size_t i = 0; i < 3; ++i) put32(out, 40 + 4 * i, p->masks[i]);
  }
  append(out, p->colours);
  append(out, p->pixels);
  return out;
}

}  // namespace quorbin::os::sim
