// Popup menus. Tracking does not wait for a user: the control API has queued what the user does
// with the next menu (an item, or a click elsewhere), and with nothing queued the menu is
// dismissed at once, as by a click outside it; in the waiting mode it waits for that answer.
#include <fmt/format.h>

#include <map>
#include <mutex>

#include "os/sim/failure.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/queue.hpp"
#include "os/sim/shell_ui.hpp"
#include "os/sim/user_wait.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/menu.hpp"
#include "util/crash.hpp"
#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

struct Menus {
  std::mutex mutex;
  std::map<HMENU, std::vector<MenuItemInfo>> items;
  std::uintptr_t next = 0x60000010;
};

Menus& menus() {
  static auto* m = new Menus;
  return *m;
}

std::optional<std::vector<MenuItemInfo>> items_of(HMENU menu) {
  std::lock_guard lock(menus().mutex);
  auto it = menus().items.find(menu);
  if (it == menus().items.end()) return std::nullopt;
  return it->second;
}

bool choosable(const MenuItemInfo& item, const MenuAnswer& answer) {
  if (item.separator || item.grayed) return false;
  if (const auto* id = std::get_if<UINT_PTR>(&answer)) return item.id == *id;
  if (const auto* text = std::get_if<std::string>(&answer)) return item.text == *text;
  return false;
}

// The id the user picks, 0 for a dismissal; an answer naming no item that can be chosen (grayed,
// a separator, or not in this menu) is a click that closes the menu.
UINT_PTR choice(const MenuRequest& shown) {
  wait_for_answer(shown, [] { return menu_answers().has(); });
  const std::vector<MenuItemInfo>& items = shown.items;
  auto answer = menu_answers().take();
  if (!answer) return 0;
  for (const MenuItemInfo& item : items)
    if (choosable(item, *answer)) return item.id;
  return 0;
}

// The owner's state as the menu comes up: whether it exists and whether it is in front.
std::optional<bool> owner_in_front(HWND owner) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  if (!window_or_fail(w, owner)) return std::nullopt;  // the error is set
  return w.foreground == owner;
}

void post_command(HWND owner, UINT_PTR id) {
  World& w = world();
  std::lock_guard lock(w.mutex);
  if (Thread* t = thread_of(w, owner)) post(w, *t, owner, WM_COMMAND, id & 0xFFFF, 0);
}

BOOL track(HMENU menu, UINT flags, int x, int y, HWND owner) {
  auto items = items_of(menu);
  if (!items) return failed(ERROR_INVALID_MENU_HANDLE, FALSE);
  auto in_front = owner_in_front(owner);
  if (!in_front) return FALSE;
  MenuRequest request{owner, POINT{x, y}, flags, std::move(*items), *in_front, 0};
  const UINT_PTR chosen = choice(request);
  request.chosen = chosen;
  menu_answers().record(std::move(request));
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(chosen);
  if (chosen != 0 && !(flags & TPM_NONOTIFY)) post_command(owner, chosen);
  return TRUE;
}

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

HMENU CreatePopupMenu() {
  if (sim::enter("CreatePopupMenu")) return nullptr;
  auto& m = sim::menus();
  std::lock_guard lock(m.mutex);
  auto menu = reinterpret_cast<HMENU>(m.next);
  m.next += 4;
  m.items.emplace(menu, std::vector<sim::MenuItemInfo>{});
  return menu;
}

BOOL AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
  if (sim::enter("AppendMenuW", fmt::format("{}, {:#x}, {}", sim::arg(hMenu), uFlags, uIDNewItem))) return FALSE;
  // The program's menus are flat lists of text items and separators.
  if (uFlags & MF_POPUP) crash("AppendMenuW: submenus are not simulated");
  sim::MenuItemInfo item;
  item.separator = (uFlags & MF_SEPARATOR) != 0;
  if (!item.separator) {
    item.id = uIDNewItem;
    item.text = lpNewItem ? utf8::from_utf16_lossy(lpNewItem) : std::string();
    item.grayed = (uFlags & (MF_GRAYED | MF_DISABLED)) != 0;
    item.checked = (uFlags & MF_CHECKED) != 0;
  }
  auto& m = sim::menus();
  std::lock_guard lock(m.mutex);
  auto it = m.items.find(hMenu);
  if (it == m.items.end()) return sim::failed(ERROR_INVALID_MENU_HANDLE, FALSE);
  it->second.push_back(std::move(item));
  return TRUE;
}

BOOL DestroyMenu(HMENU hMenu) {
  if (sim::enter("DestroyMenu", sim::arg(hMenu))) return FALSE;
  auto& m = sim::menus();
  std::lock_guard lock(m.mutex);
  if (m.items.erase(hMenu) == 0) return sim::failed(ERROR_INVALID_MENU_HANDLE, FALSE);
  return TRUE;
}

BOOL TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd, const RECT* prcRect) {
  if (sim::enter("TrackPopupMenu", fmt::format("{}, {:#x}, {}, {}, {}, {}, {}", sim::arg(hMenu), uFlags, x, y,
                                               nReserved, sim::arg(hWnd), sim::arg(prcRect))))
    return FALSE;
  return sim::track(hMenu, uFlags, x, y, hWnd);
}

BOOL TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hWnd, LPTPMPARAMS lptpm) {
  if (sim::enter("TrackPopupMenuEx",
                 fmt::format("{}, {:#x}, {}, {}, {}, {}", sim::arg(hMenu), uFlags, x, y, sim::arg(hWnd), sim::arg(lptpm))))
    return FALSE;
  return sim::track(hMenu, uFlags, x, y, hWnd);
}

}  // namespace quorbin::os
