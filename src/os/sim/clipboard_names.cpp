// Registered clipboard formats and their names.
#include <fmt/format.h>

#include <algorithm>

#include "os/sim/journal.hpp"
#include "os/sim/text.hpp"
#include "os/sim/world.hpp"
#include "os/win32/clipboard.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

// Registered formats share the atom range from 0xC000 with window messages and classes; the
// first ones are already taken on a real system.
constexpr UINT kFirstRegistered = 0xC0A0;

}  // namespace
}  // namespace quorbin::os::sim

namespace quorbin::os {

UINT RegisterClipboardFormatW(LPCWSTR lpszFormat) {
  if (sim::enter("RegisterClipboardFormatW", sim::quoted(lpszFormat))) return 0;
  if (!lpszFormat || !*lpszFormat) {
    SetLastError(ERROR_INVALID_NAME);
    return 0;
  }
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& names = w.clipboard.registered;
  auto it = std::find_if(names.begin(), names.end(),
                         [&](const std::u16string& name) { return sim::same_name(name, lpszFormat); });
  if (it == names.end()) it = names.insert(names.end(), lpszFormat);
  return sim::kFirstRegistered + static_cast<UINT>(it - names.begin());
}

int GetClipboardFormatNameW(UINT format, LPWSTR lpszFormatName, int cchMaxCount) {
  if (sim::enter("GetClipboardFormatNameW", fmt::format("{:#x}, {}", format, cchMaxCount))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  const auto& names = w.clipboard.registered;
  if (format < sim::kFirstRegistered || format - sim::kFirstRegistered >= names.size()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (cchMaxCount <= 0) {
    SetLastError(ERROR_MORE_DATA);
    return 0;
  }
  if (!lpszFormatName) {
    SetLastError(ERROR_NOACCESS);
    return 0;
  }
  const std::u16string& name = names[format - sim::kFirstRegistered];
  auto length = std::min<std::size_t>(name.size(), static_cast<std::size_t>(cchMaxCount - 1));
  std::copy_n(name.begin(), length, lpszFormatName);
  lpszFormatName[length] = 0;
  return static_cast<int>(length);
}

}  // namespace quorbin::os
