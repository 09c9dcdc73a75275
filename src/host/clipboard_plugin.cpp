#include "host/clipboard_plugin.hpp"

#include <cstring>

#include <nlohmann/json.hpp>

#include "os/os_error.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

// Holds the clipboard open for its lifetime.
class OpenClipboard {
 public:
  OpenClipboard() : open_(os::OpenClipboard(nullptr) != 0) {}
  ~OpenClipboard() {
    if (open_) os::CloseClipboard();
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  bool is_open() const { return open_; }

 private:
  bool open_;
};

Result<std::string> read_text() {
  OpenClipboard clipboard;
  if (!clipboard.is_open()) return fail("OpenClipboard: {}", os::last_os_error_text());
  os::HANDLE data = os::GetClipboardData(os::CF_UNICODETEXT);
  if (!data) return fail("the clipboard holds no text");
  auto* text = static_cast<const char16_t*>(os::GlobalLock(data));
  if (!text) return fail("GlobalLock: {}", os::last_os_error_text());
  std::u16string_view wide(text, std::char_traits<char16_t>::length(text));
  std::string utf8 = utf8::from_utf16_lossy(wide);
  os::GlobalUnlock(data);
  return nlohmann::json(utf8).dump();
}

Result<std::string> write_text(const std::string& text) {
  std::u16string wide = utf8::to_utf16(text);
  std::size_t bytes = (wide.size() + 1) * sizeof(char16_t);
  OpenClipboard clipboard;
  if (!clipboard.is_open()) return fail("OpenClipboard: {}", os::last_os_error_text());
  if (!os::EmptyClipboard()) return fail("EmptyClipboard: {}", os::last_os_error_text());
  os::HGLOBAL block = os::GlobalAlloc(os::GMEM_MOVEABLE, bytes);
  if (!block) return fail("GlobalAlloc: {}", os::last_os_error_text());
  void* target = os::GlobalLock(block);
  if (!target) {
    os::GlobalFree(block);
    return fail("GlobalLock: {}", os::last_os_error_text());
  }
  std::memcpy(target, wide.c_str(), bytes);
  os::GlobalUnlock(block);
  if (!os::SetClipboardData(os::CF_UNICODETEXT, block)) {
    auto error = os::last_os_error_text();
    os::GlobalFree(block);
    return fail("SetClipboardData: {}", error);
  }
  return std::string("null");
}

}  // namespace

std::optional<Result<std::string>> ClipboardPlugin::invoke(const App&, std::string_view operation,
                                                           const nlohmann::json& args) {
  if (operation == "read_text") return read_text();
  if (operation == "write_text") {
    auto text = args.find("text");
    if (text == args.end() || !text->is_string()) return fail("write_text needs a text");
    return write_text(text->get<std::string>());
  }
  return std::nullopt;
}

}  // namespace quorbin::host
