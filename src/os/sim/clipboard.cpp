// The clipboard: opening and closing, ownership, formats and delayed rendering.
#include "os/win32/clipboard.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "os/sim/blocks.hpp"
#include "os/sim/clipboard_state.hpp"
#include "os/sim/gdi_internal.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/queue.hpp"
#include "os/sim/synthesis.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

void notify_listeners(World& w) {
  for (HWND listener : w.clipboard.listeners)
    if (Thread* t = thread_of(w, listener)) post(w, *t, listener, WM_CLIPBOARDUPDATE, 0, 0);
}

// The formats added at close are a change of their own, as on Windows: the number moves once
// more when there is anything to add. Reading a converted format later leaves it alone.
void add_synthesised(World& w) {
  Clipboard& cb = w.clipboard;
  std::size_t before = cb.formats.size();
  bool text = find_format(w, CF_TEXT) || find_format(w, CF_OEMTEXT) || find_format(w, CF_UNICODETEXT);
  if (text && !find_format(w, CF_LOCALE)) cb.formats.push_back(ClipFormat{CF_LOCALE, locale_block(), 0});
  for (const Synthesis& s : formats_to_synthesise(cb.formats))
    cb.formats.push_back(ClipFormat{s.format, nullptr, s.from});
  if (cb.formats.size() != before) ++cb.sequence;
}

void free_all(Clipboard& cb) {
  for (const ClipFormat& f : cb.formats)
    if (f.data) free_format_data(f.id, f.data);
  cb.formats.clear();
}

bool gdi_format(UINT format) {
  return format == CF_BITMAP || format == CF_DSPBITMAP || format == CF_PALETTE || format == CF_ENHMETAFILE ||
         format == CF_DSPENHMETAFILE;
}

bool bitmap_format(UINT format) { return format == CF_BITMAP || format == CF_DSPBITMAP; }

// A handle fit for the format: a live bitmap for the bitmap formats, a lockable memory block for
// those that travel in memory. Palettes and metafiles are not simulated, so any handle passes.
bool fits(UINT format, HANDLE data) {
  if (bitmap_format(format)) return bitmap_is_live(static_cast<HBITMAP>(data));
  return gdi_format(format) || is_block(data);
}

// Who may add data: the thread that has the clipboard open, anyone while it is open with the
// owner's own window, and an owner answering WM_RENDERFORMAT.
bool may_set(World& w, const Thread& me) {
  const Clipboard& cb = w.clipboard;
  if (!cb.open_thread) return false;
  return cb.open_thread == me.id || cb.owner == cb.open_window || cb.rendering > 0;
}

bool opened_by(World& w, const Thread& me) {
  if (w.clipboard.open_thread == me.id) return true;
  SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
  return false;
}

// The data of a format, rendering or synthesising it on the way (lock held, released while the
// owner renders).
HANDLE data_of(Lock& lock, World& w, UINT format) {
  ClipFormat* f = find_format(w, format);
  if (!f) return nullptr;
  if (f->data) return f->data;
  if (f->from) {
    UINT from = f->from;
    HANDLE source = data_of(lock, w, from);
    if (!source) return nullptr;
    HANDLE made = synthesise(format, from, source);
    f = find_format(w, format);
    if (!f || f->data) {
      if (made) free_block(made);
      return f ? f->data : nullptr;
    }
    f->data = made;
    return made;
  }
  HWND owner = w.clipboard.owner;
  if (!window(w, owner)) return nullptr;
  ++w.clipboard.rendering;
  lock.unlock();
  send_message(owner, WM_RENDERFORMAT, format, 0);
  lock.lock();
  w.clipboard.rendering = std::max(0, w.clipboard.rendering - 1);
  f = find_format(w, format);
  return f ? f->data : nullptr;
}

}  // namespace

ClipFormat* find_format(World& w, UINT format) {
  auto& formats = w.clipboard.formats;
  auto it = std::find_if(formats.begin(), formats.end(), [&](const ClipFormat& f) { return f.id == format; });
  return it == formats.end() ? nullptr : &*it;
}

bool clipboard_owner_has_delayed(World& w, HWND hwnd) {
  const Clipboard& cb = w.clipboard;
  return cb.owner == hwnd &&
         std::any_of(cb.formats.begin(), cb.formats.end(), [](const ClipFormat& f) { return !f.data && !f.from; });
}

void release_clipboard_owner(World& w, HWND hwnd) {
  Clipboard& cb = w.clipboard;
  if (cb.owner != hwnd) return;
  cb.owner = nullptr;
  auto before = cb.formats.size();
  // Formats come after those they are made from, so one pass sees each source's fate first.
  for (auto it = cb.formats.begin(); it != cb.formats.end();) {
    bool orphan = !it->data && (!it->from || !find_format(w, it->from));
    it = orphan ? cb.formats.erase(it) : it + 1;
  }
  if (cb.formats.size() == before) return;
  ++cb.sequence;
  notify_listeners(w);
}

void clipboard_window_gone(World& w, HWND hwnd) {
  std::erase(w.clipboard.listeners, hwnd);
  release_clipboard_owner(w, hwnd);
  if (w.clipboard.open_thread && w.clipboard.open_window == hwnd) close_clipboard(w);
}

void clipboard_thread_gone(World& w, DWORD thread) {
  if (w.clipboard.open_thread == thread) close_clipboard(w);
}

void close_clipboard(World& w) {
  Clipboard& cb = w.clipboard;
  cb.open_thread = 0;
  cb.open_window = nullptr;
  if (cb.sequence == cb.open_sequence) return;
  add_synthesised(w);
  notify_listeners(w);
}

void free_format_data(UINT format, HANDLE data) {
  if (bitmap_format(format))
    delete_bitmap(static_cast<HBITMAP>(data));
  else if (!gdi_format(format))
    free_block(data);
}

}  // namespace quorbin::os::sim

namespace quorbin::os {

BOOL OpenClipboard(HWND hWndNewOwner) {
  if (sim::enter("OpenClipboard", sim::arg(hWndNewOwner))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  auto& me = sim::self(w);
  if (hWndNewOwner && !sim::window_or_fail(w, hWndNewOwner)) return FALSE;
  auto& cb = w.clipboard;
  if (cb.open_thread && cb.open_window != hWndNewOwner) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (!cb.open_thread) cb.open_sequence = cb.sequence;
  cb.open_thread = me.id;
  cb.open_window = hWndNewOwner;
  return TRUE;
}

BOOL CloseClipboard() {
  if (sim::enter("CloseClipboard")) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  if (!sim::opened_by(w, sim::self(w))) return FALSE;
  sim::close_clipboard(w);
  return TRUE;
}

BOOL EmptyClipboard() {
  if (sim::enter("EmptyClipboard")) return FALSE;
  auto& w = sim::world();
  sim::Lock lock(w.mutex);
  auto& me = sim::self(w);
  if (!sim::opened_by(w, me)) return FALSE;
  if (HWND owner = w.clipboard.owner; sim::window(w, owner)) {
    lock.unlock();
    sim::send_message(owner, WM_DESTROYCLIPBOARD, 0, 0);
    lock.lock();
    if (!sim::opened_by(w, me)) return FALSE;
  }
  auto& cb = w.clipboard;
  sim::free_all(cb);
  cb.owner = cb.open_window;
  ++cb.sequence;
  return TRUE;
}

HANDLE SetClipboardData(UINT uFormat, HANDLE hMem) {
  if (sim::enter("SetClipboardData", fmt::format("{:#x}, {}", uFormat, sim::arg(hMem)))) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  if (!uFormat || !sim::may_set(w, sim::self(w))) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  if (hMem && !sim::fits(uFormat, hMem)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto& cb = w.clipboard;
  if (sim::ClipFormat* f = sim::find_format(w, uFormat)) {
    if (f->data && f->data != hMem) sim::free_format_data(uFormat, f->data);
    f->data = hMem;
    f->from = 0;
  } else {
    cb.formats.push_back(sim::ClipFormat{uFormat, hMem, 0});
  }
  if (!cb.rendering) ++cb.sequence;
  return hMem;
}

HANDLE GetClipboardData(UINT uFormat) {
  if (sim::enter("GetClipboardData", fmt::format("{:#x}", uFormat))) return nullptr;
  auto& w = sim::world();
  sim::Lock lock(w.mutex);
  if (!sim::opened_by(w, sim::self(w))) return nullptr;
  return sim::data_of(lock, w, uFormat);
}

BOOL IsClipboardFormatAvailable(UINT format) {
  if (sim::enter("IsClipboardFormatAvailable", fmt::format("{:#x}", format))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return format && sim::find_format(w, format) ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT format) {
  if (sim::enter("EnumClipboardFormats", fmt::format("{:#x}", format))) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  if (!sim::opened_by(w, sim::self(w))) return 0;
  SetLastError(ERROR_SUCCESS);
  const auto& formats = w.clipboard.formats;
  if (format == 0) return formats.empty() ? 0 : formats.front().id;
  auto it = std::find_if(formats.begin(), formats.end(), [&](const sim::ClipFormat& f) { return f.id == format; });
  return it == formats.end() || it + 1 == formats.end() ? 0 : (it + 1)->id;
}

int CountClipboardFormats() {
  if (sim::enter("CountClipboardFormats")) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return static_cast<int>(w.clipboard.formats.size());
}

HWND GetOpenClipboardWindow() {
  if (sim::enter("GetOpenClipboardWindow")) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return w.clipboard.open_window;
}

HWND GetClipboardOwner() {
  if (sim::enter("GetClipboardOwner")) return nullptr;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return w.clipboard.owner;
}

DWORD GetClipboardSequenceNumber() {
  if (sim::enter("GetClipboardSequenceNumber")) return 0;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  return w.clipboard.sequence;
}

BOOL AddClipboardFormatListener(HWND hwnd) {
  if (sim::enter("AddClipboardFormatListener", sim::arg(hwnd))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  if (!sim::window_or_fail(w, hwnd)) return FALSE;
  auto& listeners = w.clipboard.listeners;
  if (std::find(listeners.begin(), listeners.end(), hwnd) != listeners.end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  listeners.push_back(hwnd);
  return TRUE;
}

BOOL RemoveClipboardFormatListener(HWND hwnd) {
  if (sim::enter("RemoveClipboardFormatListener", sim::arg(hwnd))) return FALSE;
  auto& w = sim::world();
  std::lock_guard lock(w.mutex);
  if (!sim::window_or_fail(w, hwnd)) return FALSE;
  if (std::erase(w.clipboard.listeners, hwnd) == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

}  // namespace quorbin::os
