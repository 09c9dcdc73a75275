#pragma once
// The one shared application state. Every field is a handle of its own, so a background task
// can hold the cells it needs without the rest; the handles are never replaced, only their
// contents. (The tray icon belongs to the shell and joins these fields with the tray.)
//
// Locks: `clipboard_lock` is held for a whole own clipboard write or wipe and is taken before the
// monitor's self-write mutex; the `shortcuts` lock is never held together with a HotKey cell's
// lock; `previous_foreground` is locked only to record or take its value. The store's mutex is
// the innermost of all.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "clipboard/monitor_handle.hpp"
#include "os/win32/types.hpp"
#include "shortcuts.hpp"
#include "store/store.hpp"

namespace quorbin {

inline constexpr std::uint32_t DEFAULT_TRASH_RETENTION_DAYS = 7;
inline constexpr std::uint32_t DEFAULT_HISTORY_RETENTION_DAYS = 30;
inline constexpr std::uint32_t DEFAULT_MAX_CONTENT_SIZE_MB = 10;
inline constexpr std::uint8_t DEFAULT_PASTE_MODE = 0;

// A value and the mutex that guards it.
template <class T>
struct Locked {
  std::mutex mutex;
  T value{};
};

struct AppState {
  std::shared_ptr<store::Store> store;
  std::shared_ptr<clipboard::ClipboardMonitorHandle> monitor;
  // The window that had the focus before the dock or the popup was shown.
  std::shared_ptr<Locked<std::optional<os::HWND>>> previous_foreground =
      std::make_shared<Locked<std::optional<os::HWND>>>();
  std::shared_ptr<std::mutex> clipboard_lock = std::make_shared<std::mutex>();
  std::shared_ptr<std::atomic<std::uint32_t>> trash_retention_days =
      std::make_shared<std::atomic<std::uint32_t>>(DEFAULT_TRASH_RETENTION_DAYS);
  std::shared_ptr<std::atomic<std::uint32_t>> history_retention_days =
      std::make_shared<std::atomic<std::uint32_t>>(DEFAULT_HISTORY_RETENTION_DAYS);
  // 0: no limit.
  std::shared_ptr<std::atomic<std::uint32_t>> max_content_size_mb =
      std::make_shared<std::atomic<std::uint32_t>>(DEFAULT_MAX_CONTENT_SIZE_MB);
  std::shared_ptr<std::atomic<std::uint8_t>> paste_mode = std::make_shared<std::atomic<std::uint8_t>>(DEFAULT_PASTE_MODE);
  std::shared_ptr<Locked<ShortcutMap>> shortcuts = std::make_shared<Locked<ShortcutMap>>();
  // Always a valid combination (the default when the stored one does not parse), registered or not.
  std::shared_ptr<Locked<HotKey>> hotkey_dock_toggle = std::make_shared<Locked<HotKey>>();
  std::shared_ptr<Locked<HotKey>> hotkey_clear_history = std::make_shared<Locked<HotKey>>();
  std::shared_ptr<Locked<HotKey>> hotkey_quickpaste = std::make_shared<Locked<HotKey>>();
  // Whether the notification window's page last reported toasts on screen (a hit region); the
  // window is shown only while it does.
  std::shared_ptr<std::atomic<bool>> notifications_hold_toasts = std::make_shared<std::atomic<bool>>(false);
  // Moved by every copy of a secret; a wipe goes ahead only while it still holds its value.
  std::shared_ptr<std::atomic<std::uint64_t>> autoclear_generation = std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace quorbin
