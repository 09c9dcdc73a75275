#pragma once
// The simulated desktop's state: processes, threads with their queues, windows, the foreground,
// the keyboard, monitors, hot keys, WinEvent hooks and the clipboard.
//
// Lock discipline. One lock, World::mutex (the desktop lock), guards all of it. Every simulated
// call takes it for its bookkeeping and releases it before it runs a window procedure, a timer
// procedure or a WinEvent callback, and while it waits (each thread waits on its own condition
// variable, which releases the lock). Nothing here ever calls the program with the lock held.
// Lock order: the desktop lock, then the memory heap's or the journal's lock (both leaves).
#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "os/win32/message.hpp"
#include "os/win32/window.hpp"
#include "os/win32/winevent.hpp"
#include "util/clock.hpp"

namespace quorbin::os::sim {

using Lock = std::unique_lock<std::mutex>;

// A message that waits in its target thread's sent-message queue. A notification (sender 0)
// has nobody waiting for its result.
struct SentMessage {
  HWND hwnd;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  DWORD sender = 0;
  LRESULT result = 0;
  bool done = false;
};

// A posted or input message; `seq` lets the control API wait until it has been handled.
struct QueuedMessage {
  MSG msg;
  std::uint64_t seq;
};

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT interval_ms;
  TIMERPROC proc;
  util::SteadyTime due;
};

struct WinEventCall {
  WINEVENTPROC proc;
  HWINEVENTHOOK hook;
  DWORD event;
  HWND hwnd;
  DWORD thread;
  DWORD time;
};

struct Thread {
  DWORD id = 0;
  DWORD pid = 0;
  bool alive = true;
  std::condition_variable wake;
  std::deque<std::shared_ptr<SentMessage>> sent;
  std::deque<QueuedMessage> posted;
  std::deque<QueuedMessage> input;
  std::deque<WinEventCall> events;
  std::optional<int> quit;
  std::vector<Timer> timers;
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND caret_window = nullptr;
  RECT caret{};
  // The key state as of the last input message this thread took from its queue.
  std::array<bool, 256> keys{};
  // The last queued message handed to the thread, and the last one it has finished with (it came
  // back to its message functions, or ended).
  std::uint64_t taken_seq = 0;
  std::uint64_t handled_seq = 0;
  // Whether the thread has ever asked for a message, and whether it now waits inside
  // GetMessageW for one: with nothing queued, such a thread has delivered all it was sent.
  bool takes_messages = false;
  bool waiting_for_message = false;
};

struct Process {
  std::u16string image_path;
  // Refuses OpenProcess, as a protected process does.
  bool protected_process = false;
};

struct WindowClass {
  ATOM atom = 0;
  std::u16string name;
  HINSTANCE instance = nullptr;
  DWORD pid = 0;  // 0: a system class, there for every process
  WNDPROC proc = nullptr;
  int window_extra = 0;
};

struct Window {
  HWND handle = nullptr;
  DWORD thread = 0;
  ATOM class_atom = 0;
  WNDPROC proc = nullptr;
  std::u16string title;
  DWORD style = 0;
  DWORD ex_style = 0;
  RECT rect{};
  HWND parent = nullptr;  // the owner window given at creation
  bool message_only = false;
  bool destroying = false;
  HINSTANCE instance = nullptr;
  LONG_PTR id = 0;
  LONG_PTR user_data = 0;
  std::vector<BYTE> extra;
  HICON icon_big = nullptr;
  HICON icon_small = nullptr;
  HRGN region = nullptr;
  std::map<DWORD, std::vector<BYTE>> dwm_attributes;
};

struct Monitor {
  HMONITOR handle = nullptr;
  RECT rect{};
  RECT work{};
  double scale = 1.0;
};

struct HotKey {
  HWND hwnd;  // NULL: a thread hot key
  DWORD thread;
  int id;
  UINT modifiers;  // without MOD_NOREPEAT
  UINT vk;
};

struct Hook {
  HWINEVENTHOOK handle;
  DWORD thread;
  DWORD pid;
  DWORD event_min;
  DWORD event_max;
  WINEVENTPROC proc;
  DWORD watch_pid;
  DWORD watch_thread;
  DWORD flags;
};

struct ClipFormat {
  UINT id;
  HANDLE data = nullptr;  // NULL: announced for delayed rendering, or not yet synthesised
  UINT from = 0;          // a synthesised format: the format it is made from
};

struct Clipboard {
  DWORD open_thread = 0;
  HWND open_window = nullptr;
  HWND owner = nullptr;
  std::vector<ClipFormat> formats;
  DWORD sequence = 1;
  DWORD open_sequence = 0;
  // While above 0 an owner is answering WM_RENDERFORMAT: its data does not count as a change.
  int rendering = 0;
  std::vector<HWND> listeners;
  std::vector<std::u16string> registered;  // format 0xC0A0 + index
};

struct ProcessHandle {
  DWORD pid;
  DWORD access;
};

struct World {
  std::mutex mutex;

  DWORD next_id = 4096;
  DWORD program_pid = 0;
  std::map<DWORD, Process> processes;
  std::map<DWORD, std::shared_ptr<Thread>> threads;
  // Threads blocked in a wait that the control API's progress can end.
  std::multiset<Thread*> awaiting;
  std::uint64_t next_seq = 1;

  std::vector<WindowClass> classes;
  ATOM next_atom = 0xC000;
  std::map<HWND, std::unique_ptr<Window>> windows;
  ULONG_PTR next_hwnd = 0x10010;
  // Top-level windows other than message-only ones, front first; topmost windows lead.
  std::vector<HWND> z_order;

  HWND foreground = nullptr;
  DWORD last_input_pid = 0;
  std::multiset<std::pair<DWORD, DWORD>> attachments;  // (attaching, attached to)
  // The keys and mouse buttons that are down (VK_LBUTTON, VK_RBUTTON).
  std::array<bool, 256> keys{};
  POINT cursor{};
  // The window that takes the mouse messages, or NULL.
  HWND capture = nullptr;

  std::vector<Monitor> monitors;
  ULONG_PTR next_monitor = 0x10001;
  std::vector<HotKey> hotkeys;
  std::vector<Hook> hooks;
  ULONG_PTR next_hook = 0x20001;
  UINT_PTR next_thread_timer = 0x7FFF;
  Clipboard clipboard;
  std::map<HANDLE, ProcessHandle> process_handles;
  ULONG_PTR next_handle = 0x104;
};

// The one desktop, created on first use and never destroyed, so threads that end late still
// find it. The simulation's other tables (heap, GDI objects, journal, registry, ...) are kept
// the same way: as in Windows, they outlive every thread of the process.
World& world();

// The calling thread's record; a thread's queue exists from its first call.
Thread& self(World& w);
Thread* thread(World& w, DWORD id);
Process& process_of(World& w, const Thread& t);
// Live windows only.
Window* window(World& w, HWND hwnd);
// The same, failing with ERROR_INVALID_WINDOW_HANDLE as the seam's calls do.
Window* window_or_fail(World& w, HWND hwnd);
Thread* thread_of(World& w, HWND hwnd);
DWORD pid_of(World& w, HWND hwnd);

HINSTANCE program_module();
// The clock in the milliseconds that MSG::time and WinEvent times carry.
DWORD tick_count();

// Wakes every thread that waits for the control API's progress.
void wake_awaiting(World& w);

}  // namespace quorbin::os::sim

namespace quorbin::os::sim {

// Makes the calling thread part of process `pid` (the control API's applications and tests
// acting as another program); only the program's own threads are journaled.
void assign_calling_thread(World& w, DWORD pid);
DWORD new_process(World& w, std::u16string image_path);

}  // namespace quorbin::os::sim
