// The notification area. Icons are keyed by their window and id, as the shell keys them; the
// shell posts an icon's callback messages to its window when the user clicks it, and lets the
// icon's process take the foreground so that its menu can come up in front.
#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "os/sim/journal.hpp"
#include "os/sim/queue.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/win32/tray.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

struct Tray {
  std::mutex mutex;
  std::vector<TrayIconInfo> icons;  // in the order they were added
};

Tray& tray() {
  static auto* t = new Tray;
  return *t;
}

// A fixed-size field's text: up to its first NUL.
template <std::size_t N>
std::string field_text(const WCHAR (&field)[N]) {
  std::u16string_view text(field, N);
  return utf8::from_utf16_lossy(text.substr(0, text.find(u'\0')));
}

void apply(TrayIconInfo& icon, const NOTIFYICONDATAW& data) {
  if (data.uFlags & NIF_MESSAGE) icon.callback_message = data.uCallbackMessage;
  if (data.uFlags & NIF_ICON) icon.icon = data.hIcon;
  if (data.uFlags & NIF_TIP) icon.tip = field_text(data.szTip);
  if (data.uFlags & NIF_INFO) {
    icon.balloon_title = field_text(data.szInfoTitle);
    icon.balloon_text = field_text(data.szInfo);
  }
}

bool notify_icon(DWORD message, const NOTIFYICONDATAW& data) {
  Tray& t = tray();
  std::lock_guard lock(t.mutex);
  auto it = std::find_if(t.icons.begin(), t.icons.end(),
                         [&](const TrayIconInfo& i) { return i.hwnd == data.hWnd && i.id == data.uID; });
  const bool known = it != t.icons.end();
  switch (message) {
    case NIM_ADD:
      if (known) return false;
      t.icons.emplace_back();
      t.icons.back().hwnd = data.hWnd;
      t.icons.back().id = data.uID;
      apply(t.icons.back(), data);
      return true;
    case NIM_MODIFY:
      if (known) apply(*it, data);
      return known;
    case NIM_DELETE:
      if (known) t.icons.erase(it);
      return known;
    case NIM_SETVERSION:
      if (!known || (data.uVersion != 0 && data.uVersion != NOTIFYICON_VERSION && data.uVersion != NOTIFYICON_VERSION_4))
        return false;
      it->version = data.uVersion;
      return true;
    case NIM_SETFOCUS:
      return known;
    default:
      return false;
  }
}

WPARAM make_long(LONG low, LONG high) {
  return static_cast<WPARAM>((static_cast<DWORD>(low) & 0xFFFF) | ((static_cast<DWORD>(high) & 0xFFFF) << 16));
}

// What one click reports, in order: the button's down and up and, from version 3 on, the
// selection or the context menu request.
std::vector<UINT> click_messages(const TrayIconInfo& icon, MouseButton button) {
  const bool left = button == MouseButton::Left;
  std::vector<UINT> events{left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? WM_LBUTTONUP : WM_RBUTTONUP};
  if (icon.version >= NOTIFYICON_VERSION) events.push_back(left ? NIN_SELECT : WM_CONTEXTMENU);
  return events;
}

}  // namespace

std::vector<TrayIconInfo> tray_icons() {
  std::lock_guard lock(tray().mutex);
  return tray().icons;
}

bool click_tray_icon(UINT id, MouseButton button) {
  auto icons = tray_icons();
  auto it = std::find_if(icons.begin(), icons.end(), [&](const TrayIconInfo& i) { return i.id == id; });
  if (it == icons.end()) return false;
  World& w = world();
  std::lock_guard lock(w.mutex);
  Thread* target = thread_of(w, it->hwnd);
  if (!target) return true;  // the window has gone: the click reaches nobody
  w.last_input_pid = target->pid;
  if (it->callback_message == 0) return true;
  for (UINT event : click_messages(*it, button)) {
    if (it->version >= NOTIFYICON_VERSION_4)
      post(w, *target, it->hwnd, it->callback_message, make_long(w.cursor.x, w.cursor.y),
           static_cast<LPARAM>(make_long(static_cast<LONG>(event), static_cast<LONG>(it->id))));
    else
      post(w, *target, it->hwnd, it->callback_message, it->id, static_cast<LPARAM>(event));
  }
  return true;
}

void clear_tray() {
  std::lock_guard lock(tray().mutex);
  tray().icons.clear();
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

BOOL Shell_NotifyIconW(DWORD dwMessage, PNOTIFYICONDATAW lpData) {
  const std::string args = lpData ? fmt::format("{}, {}, {}, {:#x}", dwMessage, sim::arg(lpData->hWnd), lpData->uID,
                                                lpData->uFlags)
                                  : fmt::format("{}, NULL", dwMessage);
  if (sim::enter("Shell_NotifyIconW", args)) return FALSE;
  if (lpData == nullptr || lpData->cbSize != sizeof(NOTIFYICONDATAW)) return FALSE;
  if (!sim::window_exists(lpData->hWnd)) return FALSE;
  return sim::notify_icon(dwMessage, *lpData) ? TRUE : FALSE;
}

}  // namespace quorbin::os
