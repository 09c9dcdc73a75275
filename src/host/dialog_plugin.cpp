#include "host/dialog_plugin.hpp"

#include <nlohmann/json.hpp>

#include "host/app.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::host {
namespace {

using json = nlohmann::json;

// Long paths fit: the file dialogs fail rather than truncate when the buffer is short.
constexpr std::size_t kPathCapacity = 32768;

std::optional<std::string> optional_text(const json& args, const char* key) {
  auto it = args.find(key);
  if (it == args.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

struct FileDialogArgs {
  std::optional<std::u16string> title;
  std::u16string initial_dir;
  std::u16string initial_file;
  // Pairs of display name and patterns, each NUL-terminated, the list ended by one more NUL.
  std::u16string filters;
  std::u16string default_extension;
};

// "Backups" with {"json", "bak"} becomes "Backups\0*.json;*.bak\0".
Result<> add_filter(FileDialogArgs& out, const json& filter) {
  if (!filter.is_object() || !filter.contains("name") || !filter["name"].is_string() ||
      !filter.contains("extensions") || !filter["extensions"].is_array())
    return fail("a dialog filter needs a name and extensions");
  std::u16string patterns;
  for (const auto& extension : filter["extensions"]) {
    if (!extension.is_string()) return fail("a dialog filter's extensions are texts");
    if (!patterns.empty()) patterns += u';';
    patterns += u"*." + utf8::to_utf16(extension.get<std::string>());
    if (out.default_extension.empty()) out.default_extension = utf8::to_utf16(extension.get<std::string>());
  }
  out.filters += utf8::to_utf16(filter["name"].get<std::string>()) + u'\0' + patterns + u'\0';
  return {};
}

Result<FileDialogArgs> file_dialog_args(const json& args) {
  FileDialogArgs out;
  if (auto title = optional_text(args, "title")) out.title = utf8::to_utf16(*title);
  if (auto path = optional_text(args, "defaultPath")) {
    std::u16string wide = utf8::to_utf16(*path);
    auto slash = wide.find_last_of(u"\\/");
    out.initial_file = slash == std::u16string::npos ? wide : wide.substr(slash + 1);
    if (slash != std::u16string::npos) out.initial_dir = wide.substr(0, slash);
  }
  if (out.initial_file.size() >= kPathCapacity) return fail("the dialog's default path is too long");
  if (auto filters = args.find("filters"); filters != args.end() && !filters->is_null()) {
    if (!filters->is_array()) return fail("the dialog's filters are a list");
    for (const auto& filter : *filters)
      if (auto added = add_filter(out, filter); !added) return std::unexpected(added.error());
  }
  if (!out.filters.empty()) out.filters += u'\0';
  return out;
}

using FileDialogCall = os::BOOL (*)(os::LPOPENFILENAMEW);

// The chosen path as JSON text, null when the user cancelled.
Result<std::string> file_dialog(const json& args, os::HWND owner, FileDialogCall call, const char* call_name,
                                os::DWORD flags) {
  auto parsed = file_dialog_args(args);
  if (!parsed) return std::unexpected(parsed.error());
  std::u16string buffer(kPathCapacity, u'\0');
  std::copy(parsed->initial_file.begin(), parsed->initial_file.end(), buffer.begin());
  os::OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = parsed->filters.empty() ? nullptr : parsed->filters.c_str();
  ofn.nFilterIndex = parsed->filters.empty() ? 0 : 1;
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<os::DWORD>(buffer.size());
  ofn.lpstrInitialDir = parsed->initial_dir.empty() ? nullptr : parsed->initial_dir.c_str();
  ofn.lpstrTitle = parsed->title ? parsed->title->c_str() : nullptr;
  ofn.lpstrDefExt = parsed->default_extension.empty() ? nullptr : parsed->default_extension.c_str();
  ofn.Flags = flags | os::OFN_EXPLORER | os::OFN_PATHMUSTEXIST | os::OFN_NOCHANGEDIR;
  if (!call(&ofn)) {
    // A failed dialog is not the user's cancel: the page must not take it for one.
    if (os::DWORD error = os::CommDlgExtendedError(); error != 0) return fail("{} failed: {:#x}", call_name, error);
    return std::string("null");
  }
  return json(utf8::from_utf16_lossy(std::u16string_view(buffer.c_str()))).dump();
}

Result<os::UINT> message_style(const json& args) {
  os::UINT style = 0;
  auto buttons = optional_text(args, "buttons").value_or("Ok");
  if (buttons == "Ok") style = os::MB_OK;
  else if (buttons == "YesNo") style = os::MB_YESNO;
  else if (buttons == "OkCancel") style = os::MB_OKCANCEL;
  else return fail("unknown message buttons {}", buttons);
  auto kind = optional_text(args, "kind");
  if (!kind) return style;
  if (*kind == "info") return style | os::MB_ICONINFORMATION;
  if (*kind == "warning") return style | os::MB_ICONWARNING;
  if (*kind == "error") return style | os::MB_ICONERROR;
  return fail("unknown message kind {}", *kind);
}

Result<std::string> message(const json& args, os::HWND owner) {
  auto text = optional_text(args, "message");
  if (!text) return fail("message needs a message");
  auto style = message_style(args);
  if (!style) return std::unexpected(style.error());
  auto wide = utf8::to_utf16(*text);
  auto title = optional_text(args, "title").transform([](const std::string& t) { return utf8::to_utf16(t); });
  int pressed = os::MessageBoxW(owner, wide.c_str(), title ? title->c_str() : nullptr, *style);
  if (pressed == 0) return fail("MessageBoxW failed");
  return json(pressed == os::IDOK || pressed == os::IDYES).dump();
}

// The calling page's window, so that the dialog stays in front of it; none (a dialog of its own)
// for a call from no window or from a window that is gone.
os::HWND owner_of(const App& app, std::string_view caller) {
  if (caller.empty()) return nullptr;
  auto window = app.get_window(caller);
  if (!window) return nullptr;
  return window->hwnd().value_or(nullptr);
}

}  // namespace

std::optional<Result<std::string>> DialogPlugin::invoke(const App& app, std::string_view operation, const json& args,
                                                        std::string_view caller) {
  os::HWND owner = owner_of(app, caller);
  if (operation == "open")
    return file_dialog(args, owner, os::GetOpenFileNameW, "GetOpenFileNameW",
                       os::OFN_FILEMUSTEXIST | os::OFN_HIDEREADONLY);
  if (operation == "save")
    return file_dialog(args, owner, os::GetSaveFileNameW, "GetSaveFileNameW", os::OFN_OVERWRITEPROMPT);
  if (operation == "message") return message(args, owner);
  return std::nullopt;
}

}  // namespace quorbin::host
