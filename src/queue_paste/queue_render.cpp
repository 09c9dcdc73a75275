#include "queue_paste/queue_render.hpp"

#include <string>
#include <string_view>

#include "clipboard/bmp_encode.hpp"
#include "clipboard/clip_payload.hpp"
#include "clipboard/html_plain_text.hpp"
#include "image/decode.hpp"
#include "os/win32.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"

namespace quorbin::queue_paste {
namespace {

constexpr std::string_view kQueueRenderTarget = "quorbin_lib::queue_paste";

std::string_view as_text(std::span<const std::uint8_t> data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

bool set(std::optional<clipboard::ClipPayload> payload, os::UINT format) {
  return payload && payload->set_as(format);
}

}  // namespace

bool render_queue_text(models::ContentType content_type, std::span<const std::uint8_t> data) {
  std::string_view text = as_text(data);
  if (!utf8::is_valid(text)) text = {};
  // A RichText item's queued data is already its document's text.
  std::string plain = content_type == models::ContentType::Html ? clipboard::html_to_plain_text(text) : std::string(text);
  return set(clipboard::ClipPayload::text(utf8::to_utf16(plain)), os::CF_UNICODETEXT);
}

bool render_queue_image(std::span<const std::uint8_t> data) {
  auto decoded = image::decode(as_text(data));
  if (!decoded) {
    log::warn(kQueueRenderTarget, "queue_paste: image decode failed: {}", decoded.error().message);
    return false;
  }
  auto bmp = clipboard::encode_bmp(clipboard::to_rgb8(*decoded));
  if (!bmp) {
    log::warn(kQueueRenderTarget, "queue_paste: BMP encode failed: {}", bmp.error().message);
    return false;
  }
  if (bmp->size() <= clipboard::BMP_FILE_HEADER_SIZE) {
    log::warn(kQueueRenderTarget, "queue_paste: BMP buffer too small ({} bytes) — refusing to render", bmp->size());
    return false;
  }
  std::string_view packed_dib = std::string_view(*bmp).substr(clipboard::BMP_FILE_HEADER_SIZE);
  return set(clipboard::ClipPayload::block(packed_dib), os::CF_DIB);
}

}  // namespace quorbin::queue_paste
