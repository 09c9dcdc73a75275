#include "clipboard/write_plan.hpp"

#include <cstring>

#include "clipboard/bmp_encode.hpp"
#include "clipboard/html_format.hpp"
#include "clipboard/html_plain_text.hpp"
#include "image/decode.hpp"
#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/log.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

using models::ContentType;
using Plan = std::vector<PlannedFormat>;
using Planned = std::expected<Plan, PasteError>;

constexpr std::string_view kWritePlanTarget = "quorbin_lib::paste";
constexpr os::DWORD kErrorIncorrectSize = 1462;  // ERROR_INCORRECT_SIZE

std::unexpected<PasteError> set_failed(std::string_view label) {
  log::warn(kWritePlanTarget, "clipboard write ({}) failed: {}", label, os::last_os_error_text());
  return std::unexpected(PasteError::ClipboardWrite);
}

std::string_view as_text(std::span<const std::uint8_t> data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// Text that is not valid UTF-8 is written as empty text.
std::string_view valid_text(std::span<const std::uint8_t> data) {
  std::string_view text = as_text(data);
  return utf8::is_valid(text) ? text : std::string_view{};
}

std::expected<void, PasteError> add_text(Plan& plan, std::string_view utf8_text, std::string label, bool optional = false) {
  auto payload = ClipPayload::text(utf8::to_utf16(utf8_text));
  if (!payload) {
    if (optional) return {};
    return set_failed(label);
  }
  plan.push_back({os::CF_UNICODETEXT, std::move(*payload), std::move(label), optional});
  return {};
}

std::expected<os::UINT, PasteError> register_format(std::u16string_view name, std::string_view printable) {
  os::UINT format = os::RegisterClipboardFormatW(std::u16string(name).c_str());
  if (format != 0) return format;
  log::warn(kWritePlanTarget, "clipboard register_format(\"{}\") failed", printable);
  return std::unexpected(PasteError::ClipboardWrite);
}

// Empty bytes set nothing.
std::expected<void, PasteError> add_registered(Plan& plan, os::UINT format, std::string_view bytes, std::string label) {
  if (bytes.empty()) return {};
  auto payload = ClipPayload::block(bytes);
  if (!payload) return set_failed(label);
  plan.push_back({format, std::move(*payload), std::move(label), false});
  return {};
}

Planned plan_text(std::span<const std::uint8_t> data, std::string label) {
  Plan plan;
  if (auto added = add_text(plan, valid_text(data), std::move(label)); !added) return std::unexpected(added.error());
  return plan;
}

Planned plan_rich_text(std::span<const std::uint8_t> data) {
  auto format = register_format(u"Rich Text Format", "Rich Text Format");
  if (!format) return std::unexpected(format.error());
  Plan plan;
  if (auto added = add_registered(plan, *format, as_text(data), "RTF"); !added) return std::unexpected(added.error());
  return plan;
}

// The fragment inside its clipboard header and, when it is valid UTF-8, its plain text beside
// it: both are set in the same session, so neither empties the other away.
Planned plan_html(std::span<const std::uint8_t> data) {
  auto format = register_format(u"HTML Format", "HTML Format");
  if (!format) return std::unexpected(format.error());
  std::string_view fragment = as_text(data);
  Plan plan;
  std::string block = fragment.empty() ? std::string() : html_clipboard_block(fragment);
  if (auto added = add_registered(plan, *format, block, "HTML"); !added) return std::unexpected(added.error());
  if (utf8::is_valid(fragment)) {
    (void)add_text(plan, html_to_plain_text(fragment), "Unicode/text", true);
  }
  return plan;
}

std::expected<os::HBITMAP, PasteError> bitmap_from_bmp(std::string_view bmp) {
  const std::size_t headers_end = BMP_FILE_HEADER_SIZE + sizeof(os::BITMAPINFOHEADER);
  os::BITMAPINFOHEADER header{};
  std::uint32_t pixel_offset = 0;
  if (bmp.size() >= headers_end) {
    std::memcpy(&pixel_offset, bmp.data() + 10, sizeof pixel_offset);
    std::memcpy(&header, bmp.data() + BMP_FILE_HEADER_SIZE, sizeof header);
  }
  if (bmp.size() < headers_end || pixel_offset > bmp.size() || bmp.size() - pixel_offset < header.biSizeImage) {
    os::SetLastError(kErrorIncorrectSize);
    return set_failed("Bitmap");
  }
  os::HDC screen = os::GetDC(nullptr);
  os::HBITMAP bitmap = os::CreateDIBitmap(screen, &header, os::CBM_INIT, bmp.data() + pixel_offset,
                                          reinterpret_cast<const os::BITMAPINFO*>(&header), os::DIB_RGB_COLORS);
  os::DWORD error = os::GetLastError();
  os::ReleaseDC(nullptr, screen);
  if (!bitmap) {
    os::SetLastError(error);
    return set_failed("Bitmap");
  }
  return bitmap;
}

Planned plan_image(std::span<const std::uint8_t> data) {
  auto decoded = image::decode(as_text(data));
  if (!decoded) {
    log::warn(kWritePlanTarget, "image::load_from_memory failed: {}", decoded.error().message);
    return std::unexpected(PasteError::ImageConversion);
  }
  // At the screen's 32 bits a pixel, the bitmap takes the rows over without repacking them.
  auto bmp = encode_bmp(*decoded, OpaqueDepth::Bits32);
  if (!bmp) {
    log::warn(kWritePlanTarget, "image write_to(BMP) failed: {}", bmp.error().message);
    return std::unexpected(PasteError::ImageConversion);
  }
  auto bitmap = bitmap_from_bmp(*bmp);
  if (!bitmap) return std::unexpected(bitmap.error());
  Plan plan;
  plan.push_back({os::CF_BITMAP, ClipPayload::bitmap(*bitmap), "Bitmap", false});
  return plan;
}

// The DROPFILES header, then each path in UTF-16 with its NUL, then one more NUL.
std::string drop_files_block(const std::vector<std::u16string>& paths) {
  os::DROPFILES header{sizeof(os::DROPFILES), {0, 0}, os::FALSE, os::TRUE};
  std::string block(reinterpret_cast<const char*>(&header), sizeof header);
  for (const auto& path : paths) {
    block.append(reinterpret_cast<const char*>(path.data()), path.size() * 2);
    block.append(2, '\0');
  }
  block.append(2, '\0');
  return block;
}

// A NUL ends a path in the block, so inside a path it would end the list there or split the path
// in two: it separates paths as a line feed does.
constexpr std::string_view kPathSeparators("\n\0", 2);

Planned plan_file_list(std::span<const std::uint8_t> data) {
  std::vector<std::u16string> paths;
  std::string_view text = valid_text(data);
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find_first_of(kPathSeparators, start), text.size());
    if (end > start) paths.push_back(utf8::to_utf16(text.substr(start, end - start)));
    start = end + 1;
  }
  if (paths.empty()) return set_failed("FileList");
  auto payload = ClipPayload::block(drop_files_block(paths));
  if (!payload) return set_failed("FileList");
  Plan plan;
  plan.push_back({os::CF_HDROP, std::move(*payload), "FileList", false});
  return plan;
}

Planned plan_content(ContentType content_type, std::span<const std::uint8_t> data) {
  switch (content_type) {
    case ContentType::PlainText:
    case ContentType::Url:
    case ContentType::Email: return plan_text(data, "Unicode/text");
    case ContentType::Color: return plan_text(data, "Unicode/color");
    case ContentType::RichText: return plan_rich_text(data);
    case ContentType::Html: return plan_html(data);
    case ContentType::Image: return plan_image(data);
    case ContentType::FileUrl: return plan_file_list(data);
    case ContentType::Credential:
    case ContentType::Card:
      log::warn(kWritePlanTarget, "paste blocked: refused to write {} via generic path (use copy_credential_* / copy_card_*)",
                models::content_type_name(content_type));
      return std::unexpected(PasteError::UnsupportedContentType);
    case ContentType::Unknown: break;
  }
  log::warn(kWritePlanTarget, "paste blocked: ContentType::Unknown has no defined clipboard format");
  return std::unexpected(PasteError::UnsupportedContentType);
}

std::expected<void, PasteError> add_secret_markers(Plan& plan, std::string_view label) {
  static constexpr std::pair<std::u16string_view, std::string_view> kMarkers[] = {
      {u"ExcludeClipboardContentFromMonitorProcessing", "ExcludeClipboardContentFromMonitorProcessing"},
      {u"CanIncludeInClipboardHistory", "CanIncludeInClipboardHistory"},
      {u"CanUploadToCloudClipboard", "CanUploadToCloudClipboard"},
  };
  const os::DWORD zero = 0;
  for (auto [name, printable] : kMarkers) {
    auto format = register_format(name, printable);
    if (!format) return std::unexpected(format.error());
    auto payload = ClipPayload::block(std::as_bytes(std::span(&zero, 1)));
    if (!payload) return set_failed(label);
    plan.push_back({*format, std::move(*payload), std::string(label), false});
  }
  return {};
}

}  // namespace

std::expected<std::vector<PlannedFormat>, PasteError> plan_clipboard_write(ContentType content_type,
                                                                           std::span<const std::uint8_t> data,
                                                                           Sensitivity sensitivity) {
  auto plan = plan_content(content_type, data);
  if (!plan || sensitivity == Sensitivity::Ordinary) return plan;
  std::string label = plan->empty() ? "Unicode/text" : plan->front().label;
  if (auto marked = add_secret_markers(*plan, label); !marked) return std::unexpected(marked.error());
  return plan;
}

}  // namespace quorbin::clipboard
