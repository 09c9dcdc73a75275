#include "host/clipboard_plugin.hpp"

#include <cstring>

#include <nlohmann/json.hpp>

#include "host/clipboard_access.hpp"
#include "host/clipboard_image.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

Result<std::string> null_or_error(const Result<>& done) {
  if (!done) return std::unexpected(done.error());
  return std::string("null");
}

Result<std::string> read_text() {
  OpenClipboard clipboard;
  if (!clipboard.opened()) return std::unexpected(clipboard.opened().error());
  auto bytes = clipboard_bytes(os::CF_UNICODETEXT, "the clipboard holds no text");
  if (!bytes) return std::unexpected(bytes.error());
  // The text ends at its NUL, or at the end of its block when another program left none.
  std::u16string wide(bytes->size() / sizeof(char16_t), u'\0');
  std::memcpy(wide.data(), bytes->data(), wide.size() * sizeof(char16_t));
  std::u16string_view text(wide);
  return nlohmann::json(utf8::from_utf16_lossy(text.substr(0, text.find(u'\0')))).dump();
}

Result<> write_text(const std::string& text) {
  std::u16string wide = utf8::to_utf16(text);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(wide.c_str());
  return write_clipboard(os::CF_UNICODETEXT, {bytes, (wide.size() + 1) * sizeof(char16_t)});
}

}  // namespace

std::optional<Result<std::string>> ClipboardPlugin::invoke(const App&, std::string_view operation,
                                                           const nlohmann::json& args, std::string_view) {
  if (operation == "read_text") return read_text();
  if (operation == "write_text") {
    auto text = args.find("text");
    if (text == args.end() || !text->is_string()) return fail("write_text needs a text");
    return null_or_error(write_text(text->get<std::string>()));
  }
  if (operation == "read_image") return read_clipboard_image();
  if (operation == "write_image") {
    auto image = args.find("image");
    if (image == args.end()) return fail("write_image needs an image");
    return null_or_error(write_clipboard_image(*image));
  }
  return std::nullopt;
}

}  // namespace quorbin::host
