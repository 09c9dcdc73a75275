#include "clipboard/snapshot.hpp"

#include <cstring>
#include <string_view>

#include "clipboard/clipboard_access.hpp"
#include "clipboard/global_block.hpp"
#include "clipboard/snapshot_formats.hpp"
#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

os::UINT registered_format(std::u16string_view name) { return os::RegisterClipboardFormatW(std::u16string(name).c_str()); }

bool format_present(std::u16string_view name) {
  os::UINT format = registered_format(name);
  return format != 0 && os::IsClipboardFormatAvailable(format);
}

// Password managers, and the program itself, mark what must not enter any history.
bool marked_do_not_record() {
  if (format_present(u"ExcludeClipboardContentFromMonitorProcessing")) return true;
  if (format_present(u"Clipboard Viewer Ignore")) return true;
  os::UINT can_include = registered_format(u"CanIncludeInClipboardHistory");
  if (can_include == 0) return false;
  auto block = GlobalBlock::of_format(can_include);
  if (!block || block->bytes().size() < sizeof(os::DWORD)) return false;
  os::DWORD value = 0;
  std::memcpy(&value, block->bytes().data(), sizeof value);
  return value == 0;
}

Snapshot read_open_clipboard(const SelfWriteMarks* marks) {
  if (marks && marks->is_own_sequence(os::GetClipboardSequenceNumber())) return {SnapshotKind::OwnWrite, std::nullopt};
  if (marked_do_not_record()) return {SnapshotKind::Excluded, std::nullopt};
  for (auto reader : {read_bitmap_format, read_file_list_format, read_html_format, read_rich_text_format,
                      read_unicode_text_format}) {
    if (auto entry = reader()) return {SnapshotKind::Captured, std::move(entry)};
  }
  return {};
}

}  // namespace

Snapshot read_clipboard_snapshot(const SelfWriteMarks* marks) {
  if (!open_clipboard_with_retries()) return {};
  Snapshot snapshot = read_open_clipboard(marks);
  close_clipboard_anonymously();
  return snapshot;
}

std::optional<std::string> foreground_app_name() {
  os::HWND window = os::GetForegroundWindow();
  if (!window) return std::nullopt;
  os::DWORD pid = 0;
  os::GetWindowThreadProcessId(window, &pid);
  if (pid == 0) return std::nullopt;
  os::HANDLE process = os::OpenProcess(os::PROCESS_QUERY_LIMITED_INFORMATION, os::FALSE, pid);
  if (!process || process == os::INVALID_HANDLE_VALUE) return std::nullopt;
  std::u16string path(260, u'\0');
  os::DWORD length = static_cast<os::DWORD>(path.size());
  bool queried = os::QueryFullProcessImageNameW(process, 0, path.data(), &length);
  os::CloseHandle(process);
  if (!queried || length == 0) return std::nullopt;
  path.resize(length);
  std::string utf8_path = utf8::from_utf16_lossy(path);
  std::size_t slash = utf8_path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? utf8_path : utf8_path.substr(slash + 1);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace quorbin::clipboard
