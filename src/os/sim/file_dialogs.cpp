// The common file dialogs. The user is played by the control API: the next dialog of a kind
// takes the oldest answer queued for that kind, and with none it is cancelled (in the waiting
// mode it waits for one). Every dialog is
// recorded with what it asked, so tests can check its title, filters and default name.
#include <fmt/format.h>

#include "os/sim/journal.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/sim/user_wait.hpp"
#include "os/win32/dialog.hpp"
#include "os/win32/errors.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

thread_local DWORD extended_error = 0;

std::optional<std::string> text_of(LPCWSTR text) {
  if (text == nullptr) return std::nullopt;
  return utf8::from_utf16_lossy(text);
}

// The filter list: pairs of NUL-terminated texts, ended by an empty one.
std::vector<FileFilter> filters_of(LPCWSTR list) {
  std::vector<FileFilter> out;
  if (list == nullptr) return out;
  while (*list != u'\0') {
    std::u16string_view name(list);
    list += name.size() + 1;
    std::u16string_view pattern(list);
    list += pattern.size() + 1;
    out.push_back(FileFilter{utf8::from_utf16_lossy(name), utf8::from_utf16_lossy(pattern)});
    if (pattern.empty()) break;
  }
  return out;
}

FileDialogRequest request_of(FileDialogKind kind, const OPENFILENAMEW& ofn) {
  FileDialogRequest r;
  r.kind = kind;
  r.owner = ofn.hwndOwner;
  r.title = text_of(ofn.lpstrTitle);
  r.filters = filters_of(ofn.lpstrFilter);
  r.filter_index = ofn.nFilterIndex;
  if (ofn.lpstrFile != nullptr && ofn.nMaxFile > 0) {
    std::u16string_view buffer(ofn.lpstrFile, ofn.nMaxFile);
    r.initial_file = utf8::from_utf16_lossy(buffer.substr(0, buffer.find(u'\0')));
  }
  r.initial_dir = text_of(ofn.lpstrInitialDir);
  r.default_extension = text_of(ofn.lpstrDefExt);
  r.flags = ofn.Flags;
  return r;
}

std::size_t name_offset(std::u16string_view path) {
  auto slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? 0 : slash + 1;
}

// The index of the extension after its dot, or npos when the name has none.
std::size_t extension_offset(std::u16string_view path) {
  auto dot = path.find_last_of(u'.');
  return dot == std::u16string_view::npos || dot < name_offset(path) ? std::u16string_view::npos : dot + 1;
}

std::u16string with_default_extension(std::u16string path, LPCWSTR extension) {
  if (extension != nullptr && *extension != u'\0' && extension_offset(path) == std::u16string::npos)
    path += u"." + std::u16string(extension);
  return path;
}

void fill_title(OPENFILENAMEW& ofn, std::u16string_view name) {
  if (ofn.lpstrFileTitle == nullptr || ofn.nMaxFileTitle == 0) return;
  const std::size_t n = std::min<std::size_t>(name.size(), ofn.nMaxFileTitle - 1);
  std::copy_n(name.begin(), n, ofn.lpstrFileTitle);
  ofn.lpstrFileTitle[n] = u'\0';
}

// Hands the chosen path back; false (FNERR_BUFFERTOOSMALL) when lpstrFile cannot hold it.
bool hand_back(OPENFILENAMEW& ofn, const std::u16string& path) {
  if (ofn.nMaxFile <= path.size()) {
    if (ofn.lpstrFile != nullptr && ofn.nMaxFile > 0) ofn.lpstrFile[0] = static_cast<WCHAR>(path.size() + 1);
    extended_error = FNERR_BUFFERTOOSMALL;
    return false;
  }
  std::copy(path.begin(), path.end(), ofn.lpstrFile);
  ofn.lpstrFile[path.size()] = u'\0';
  const std::size_t name = name_offset(path);
  const std::size_t extension = extension_offset(path);
  ofn.nFileOffset = static_cast<WORD>(name);
  ofn.nFileExtension = static_cast<WORD>(extension == std::u16string::npos ? 0 : extension);
  fill_title(ofn, std::u16string_view(path).substr(name));
  return true;
}

BOOL file_dialog(FileDialogKind kind, const char* call, LPOPENFILENAMEW ofn) {
  if (enter(call, arg(ofn))) {
    extended_error = GetLastError();
    return FALSE;
  }
  extended_error = 0;
  if (ofn == nullptr || ofn->lStructSize != sizeof(OPENFILENAMEW)) {
    extended_error = CDERR_STRUCTSIZE;
    return FALSE;
  }
  if (ofn->lpstrFile == nullptr) {
    extended_error = CDERR_INITIALIZATION;
    return FALSE;
  }
  if (ofn->hwndOwner != nullptr && !window_exists(ofn->hwndOwner)) {
    extended_error = CDERR_DIALOGFAILURE;
    return FALSE;
  }
  FileDialogRequest request = request_of(kind, *ofn);
  auto of_kind = [&](const FileAnswer& a) { return a.kind == kind; };
  wait_for_answer(request, [&] { return file_answers().has(of_kind); });
  auto answer = file_answers().take(of_kind);
  BOOL chosen = FALSE;
  if (answer && answer->path) {
    std::u16string path = with_default_extension(utf8::to_utf16(*answer->path), ofn->lpstrDefExt);
    if (hand_back(*ofn, path)) {
      chosen = TRUE;
      request.answer = utf8::from_utf16_lossy(path);
    }
  }
  file_answers().record(std::move(request));
  return chosen;
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

BOOL GetOpenFileNameW(LPOPENFILENAMEW unnamedParam1) {
  return sim::file_dialog(sim::FileDialogKind::Open, "GetOpenFileNameW", unnamedParam1);
}

BOOL GetSaveFileNameW(LPOPENFILENAMEW unnamedParam1) {
  return sim::file_dialog(sim::FileDialogKind::Save, "GetSaveFileNameW", unnamedParam1);
}

DWORD CommDlgExtendedError() {
  // Asking for the error is no dialog call of its own: it neither fails nor changes the answer.
  return sim::extended_error;
}

}  // namespace quorbin::os
