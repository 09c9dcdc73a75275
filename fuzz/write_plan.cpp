// The clipboard write plan, set on the simulated clipboard and read back as another program
// would: text as the same UTF-16 text, rich text as the same bytes, HTML as a block whose header
// frames the item's fragment with its plain text beside it, images as a bitmap of the same
// colours, file lists as the same paths; secrets carry their three markers, and vault items never
// take the generic road.
//
// The input's first byte chooses the content type (its low bits) and the sensitivity (its top
// bit); the rest is the item's data.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check.hpp"
#include "html_bound.hpp"
#include "clipboard/bmp_encode.hpp"
#include "clipboard/html_format.hpp"
#include "clipboard/html_plain_text.hpp"
#include "clipboard/write_plan.hpp"
#include "image/bmp.hpp"
#include "image/decode.hpp"
#include "os/sim/journal.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

using quorbin::fuzz::check;
namespace clipboard = quorbin::clipboard;
namespace image = quorbin::image;
namespace os = quorbin::os;
namespace utf8 = quorbin::utf8;
using quorbin::models::ContentType;

namespace {

constexpr std::uint8_t kContentTypes = static_cast<std::uint8_t>(ContentType::Unknown) + 1;

// The clipboard's block of `format`, read while it is open.
std::optional<std::string> block(os::UINT format) {
  os::HANDLE data = os::GetClipboardData(format);
  if (!data) return std::nullopt;
  const void* memory = os::GlobalLock(data);
  check(memory != nullptr, "a block on the clipboard can be locked");
  std::string bytes(static_cast<const char*>(memory), os::GlobalSize(data));
  os::GlobalUnlock(data);
  return bytes;
}

os::UINT registered(const char16_t* name) { return os::RegisterClipboardFormatW(name); }

std::string text_block(std::string_view utf8_text) {
  std::u16string units = utf8::to_utf16(utf8_text);
  units.push_back(u'\0');
  return std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
}

std::string_view valid_or_empty(std::string_view text) { return utf8::is_valid(text) ? text : std::string_view{}; }

// The item's non-empty pieces between line feeds and NULs, which the writer takes for paths.
std::vector<std::u16string> paths_of(std::string_view text) {
  std::vector<std::u16string> out;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = std::min(text.find_first_of(std::string_view("\n\0", 2), start), text.size());
    if (end > start) out.push_back(utf8::to_utf16(text.substr(start, end - start)));
    start = end + 1;
  }
  return out;
}

std::vector<std::u16string> dropped_paths() {
  auto drop = static_cast<os::HDROP>(os::GetClipboardData(os::CF_HDROP));
  check(drop != nullptr, "a file list is set as CF_HDROP");
  std::vector<std::u16string> paths(os::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0));
  for (os::UINT i = 0; i < paths.size(); ++i) {
    paths[i].resize(os::DragQueryFileW(drop, i, nullptr, 0) + 1);
    paths[i].resize(os::DragQueryFileW(drop, i, paths[i].data(), static_cast<os::UINT>(paths[i].size())));
  }
  return paths;
}

void check_read_back(ContentType type, std::string_view item) {
  switch (type) {
    case ContentType::PlainText:
    case ContentType::Url:
    case ContentType::Email:
    case ContentType::Color:
      check(block(os::CF_UNICODETEXT) == text_block(valid_or_empty(item)), "text reads back as the same text");
      return;
    case ContentType::RichText:
      check(block(registered(u"Rich Text Format")) == (item.empty() ? std::nullopt : std::optional<std::string>(item)),
            "rich text reads back as the same bytes");
      return;
    case ContentType::Html: {
      auto html = block(registered(u"HTML Format"));
      check(html.has_value() == !item.empty(), "HTML is set unless it is empty");
      // Fragments are taken only where the header's offsets fall on characters of UTF-8.
      if (!utf8::is_valid(item)) return;
      if (html) {
        check(clipboard::html_block_fragment(*html) == clipboard::html_block_fragment(item),
              "the HTML block frames the item's fragment");
      }
      check(block(os::CF_UNICODETEXT) == text_block(clipboard::html_to_plain_text(item)),
            "the plain text of valid HTML is set beside it");
      quorbin::fuzz::check_html_bound(clipboard::html_block_fragment(item));
      return;
    }
    case ContentType::Image: {
      auto dib = block(os::CF_DIB);
      check(dib.has_value(), "an image is offered as a DIB");
      auto read = image::decode_dib(*dib);
      check(read.has_value(), "the DIB decodes");
      check(clipboard::to_rgb8(*read) == clipboard::to_rgb8(*image::decode(item)), "the bitmap has the image's colours");
      return;
    }
    case ContentType::FileUrl:
      check(dropped_paths() == paths_of(valid_or_empty(item)), "the file list reads back as the item's paths");
      return;
    case ContentType::Credential:
    case ContentType::Card:
    case ContentType::Unknown: break;
  }
  check(false, "only writable content types are planned");
}

void check_secret_markers() {
  for (const char16_t* name : {u"ExcludeClipboardContentFromMonitorProcessing", u"CanIncludeInClipboardHistory",
                               u"CanUploadToCloudClipboard"}) {
    check(block(registered(name)) == std::string(4, '\0'), "a secret carries its markers");
  }
}

}  // namespace

// The simulation's journal of calls would grow with every run; nothing here reads it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  os::sim::journal_calling_thread(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  auto type = static_cast<ContentType>((data[0] & 0x7F) % kContentTypes);
  auto sensitivity = (data[0] & 0x80) ? clipboard::Sensitivity::Secret : clipboard::Sensitivity::Ordinary;
  std::span<const std::uint8_t> bytes(data + 1, size - 1);
  std::string_view item(reinterpret_cast<const char*>(bytes.data()), bytes.size());

  auto plan = clipboard::plan_clipboard_write(type, bytes, sensitivity);
  bool vault_or_unknown = type == ContentType::Credential || type == ContentType::Card || type == ContentType::Unknown;
  check(!vault_or_unknown || plan == std::unexpected(clipboard::PasteError::UnsupportedContentType),
        "vault items and unknown types are refused");
  if (!plan) return 0;

  check(os::OpenClipboard(nullptr) && os::EmptyClipboard(), "the clipboard opens");
  for (auto& format : *plan) check(format.payload.set_as(format.format) || format.optional, "every format is set");
  check(os::CloseClipboard(), "the clipboard closes");
  // Read as another program reads it, in a session of its own.
  check(os::OpenClipboard(nullptr), "the clipboard opens again");
  check_read_back(type, item);
  if (sensitivity == clipboard::Sensitivity::Secret) check_secret_markers();
  // Emptied again, so each run frees what it allocated: otherwise libFuzzer suspects a leak after
  // every run and stops the process to look for one.
  check(os::EmptyClipboard() && os::CloseClipboard(), "the clipboard closes empty");
  return 0;
}
