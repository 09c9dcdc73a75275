#include "os/sim/classes.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "os/sim/journal.hpp"
#include "os/sim/text.hpp"
#include "os/sim/windows.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

HINSTANCE module_or_program(HINSTANCE instance) { return instance ? instance : program_module(); }

bool names(const WindowClass& c, LPCWSTR name) {
  return is_atom(name) ? c.atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name)) : same_name(c.name, name);
}

std::vector<WindowClass>::iterator registered(World& w, LPCWSTR name, HINSTANCE instance, DWORD pid) {
  return std::find_if(w.classes.begin(), w.classes.end(), [&](const WindowClass& c) {
    return c.pid == pid && c.instance == module_or_program(instance) && names(c, name);
  });
}

}  // namespace

std::string class_arg(LPCWSTR name) {
  return is_atom(name) ? fmt::format("#{}", reinterpret_cast<ULONG_PTR>(name)) : quoted(name);
}

bool is_atom(LPCWSTR name) { return name && reinterpret_cast<ULONG_PTR>(name) < 0x10000; }

const WindowClass* find_class(World& w, LPCWSTR name, HINSTANCE instance, DWORD pid) {
  if (!name) return nullptr;
  auto it = registered(w, name, instance, pid);
  if (it != w.classes.end()) return &*it;
  auto system = std::find_if(w.classes.begin(), w.classes.end(),
                             [&](const WindowClass& c) { return c.pid == 0 && names(c, name); });
  return system == w.classes.end() ? nullptr : &*system;
}

const WindowClass* class_of(World& w, const Window& win) {
  auto it =
      std::find_if(w.classes.begin(), w.classes.end(), [&](const WindowClass& c) { return c.atom == win.class_atom; });
  return it == w.classes.end() ? nullptr : &*it;
}

void install_system_classes(World& w) {
  w.classes.push_back(WindowClass{w.next_atom++, u"STATIC", nullptr, 0, default_window_proc, 0});
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

ATOM RegisterClassExW(const WNDCLASSEXW* lpWndClass) {
  if (sim::enter("RegisterClassExW", lpWndClass ? sim::class_arg(lpWndClass->lpszClassName) : "NULL")) return 0;
  if (!lpWndClass || lpWndClass->cbSize != sizeof(WNDCLASSEXW) || !lpWndClass->lpfnWndProc ||
      !lpWndClass->lpszClassName || sim::is_atom(lpWndClass->lpszClassName) || lpWndClass->cbWndExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  DWORD pid = sim::self(w).pid;
  if (sim::registered(w, lpWndClass->lpszClassName, lpWndClass->hInstance, pid) != w.classes.end()) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  ATOM atom = w.next_atom++;
  w.classes.push_back(sim::WindowClass{atom, lpWndClass->lpszClassName, sim::module_or_program(lpWndClass->hInstance),
                                       pid, lpWndClass->lpfnWndProc, lpWndClass->cbWndExtra});
  return atom;
}

BOOL UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
  if (sim::enter("UnregisterClassW", fmt::format("{}, {}", sim::class_arg(lpClassName), sim::arg(hInstance))))
    return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto it = lpClassName ? sim::registered(w, lpClassName, hInstance, sim::self(w).pid) : w.classes.end();
  if (it == w.classes.end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  ATOM atom = it->atom;
  bool in_use = std::any_of(w.windows.begin(), w.windows.end(),
                            [&](const auto& entry) { return entry.second->class_atom == atom; });
  if (in_use) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  w.classes.erase(it);
  return TRUE;
}

}  // namespace quorbin::os
