#include "host/clipboard_image.hpp"

#include <cstring>

#include <nlohmann/json.hpp>

#include "host/clipboard_access.hpp"
#include "image/bmp.hpp"
#include "os/win32.hpp"
#include "util/base64.hpp"

namespace quorbin::host {
namespace {

using json = nlohmann::json;

std::vector<std::uint8_t> rgba_of(const image::Image& decoded) {
  if (decoded.format() == image::PixelFormat::Rgba8) return {decoded.pixels().begin(), decoded.pixels().end()};
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(decoded.width()) * decoded.height() * 4);
  auto pixels = decoded.pixels();
  // The DIB decoder hands back RGB for images without alpha: those are opaque.
  for (std::size_t i = 0; i < pixels.size(); i += 3) rgba.insert(rgba.end(), {pixels[i], pixels[i + 1], pixels[i + 2], 255});
  return rgba;
}

Result<std::int64_t> side(const json& image, const char* key) {
  auto it = image.find(key);
  if (it == image.end() || !it->is_number_integer()) return fail("write_image needs a whole {}", key);
  return it->get<std::int64_t>();
}

// Rows from the bottom, each pixel B, G, R, A: with 32 bits a row needs no padding.
std::vector<std::uint8_t> packed_dib(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> rgba) {
  os::BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = static_cast<os::LONG>(width);
  header.biHeight = static_cast<os::LONG>(height);
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = os::BI_RGB;
  std::size_t row = static_cast<std::size_t>(width) * 4;
  header.biSizeImage = static_cast<os::DWORD>(row * height);
  std::vector<std::uint8_t> dib(sizeof header + row * height);
  std::memcpy(dib.data(), &header, sizeof header);
  std::uint8_t* out = dib.data() + sizeof header;
  for (std::uint32_t y = height; y-- > 0;) {
    const std::uint8_t* in = rgba.data() + y * row;
    for (std::size_t x = 0; x < row; x += 4, out += 4) {
      out[0] = in[x + 2];
      out[1] = in[x + 1];
      out[2] = in[x];
      out[3] = in[x + 3];
    }
  }
  return dib;
}

}  // namespace

Result<std::string> read_clipboard_image() {
  OpenClipboard clipboard;
  if (!clipboard.opened()) return std::unexpected(clipboard.opened().error());
  auto bytes = clipboard_bytes(os::CF_DIB, "the clipboard holds no image");
  if (!bytes) return std::unexpected(bytes.error());
  auto decoded = image::decode_dib(*bytes);
  if (!decoded) return fail("the clipboard's image: {}", decoded.error().message);
  return json{{"width", decoded->width()}, {"height", decoded->height()}, {"rgba", base64::encode(rgba_of(*decoded))}}
      .dump();
}

Result<> write_clipboard_image(const json& image) {
  if (!image.is_object()) return fail("write_image needs an image");
  auto width = side(image, "width");
  if (!width) return std::unexpected(width.error());
  auto height = side(image, "height");
  if (!height) return std::unexpected(height.error());
  if (auto fits = image::check_dimensions(*width, *height); !fits) return fail("write_image: {}", fits.error().message);
  auto w = static_cast<std::uint32_t>(*width);
  auto h = static_cast<std::uint32_t>(*height);
  auto text = image.find("rgba");
  if (text == image.end() || !text->is_string()) return fail("write_image needs the rgba pixels");
  auto rgba = base64::decode(text->get<std::string>());
  if (!rgba) return fail("write_image: rgba: {}", rgba.error().message);
  std::uint64_t expected = std::uint64_t{w} * h * 4;
  if (rgba->size() != expected)
    return fail("write_image: {} bytes of pixels for {}x{}, which needs {}", rgba->size(), w, h, expected);
  return write_clipboard(os::CF_DIB, packed_dib(w, h, *rgba));
}

}  // namespace quorbin::host
