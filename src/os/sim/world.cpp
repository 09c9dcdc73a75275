#include "os/sim/world.hpp"

#include <chrono>

#include "os/sim/classes.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/lifetime.hpp"
#include "os/sim/monitors.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

constexpr char16_t kProgramImage[] = u"C:\\Program Files\\Quorbin\\quorbin.exe";

DWORD next_id(World& w) {
  // Windows hands out process and thread ids from one space, in steps of four.
  DWORD id = w.next_id;
  w.next_id += 4;
  return id;
}

// Ends the simulated thread when its std::thread ends.
struct ThreadSlot {
  std::shared_ptr<Thread> thread;
  DWORD pending_pid = 0;
  ~ThreadSlot() {
    if (!thread) return;
    World& w = world();
    std::lock_guard lock(w.mutex);
    end_thread(w, *thread);
  }
};

thread_local ThreadSlot slot;

}  // namespace

World& world() {
  static World* w = [] {
    auto* created = new World;
    created->program_pid = new_process(*created, kProgramImage);
    install_default_monitors(*created);
    install_system_classes(*created);
    return created;
  }();
  return *w;
}

DWORD new_process(World& w, std::u16string image_path) {
  DWORD id = next_id(w);
  w.processes[id] = Process{std::move(image_path), false};
  return id;
}

Thread& self(World& w) {
  if (!slot.thread) {
    auto t = std::make_shared<Thread>();
    t->id = next_id(w);
    t->pid = slot.pending_pid ? slot.pending_pid : w.program_pid;
    w.threads[t->id] = t;
    slot.thread = std::move(t);
  }
  return *slot.thread;
}

void assign_calling_thread(World& w, DWORD pid) {
  if (slot.thread)
    slot.thread->pid = pid;
  else
    slot.pending_pid = pid;
  journal_calling_thread(pid == w.program_pid);
}

Thread* thread(World& w, DWORD id) {
  auto it = w.threads.find(id);
  return it == w.threads.end() || !it->second->alive ? nullptr : it->second.get();
}

Process& process_of(World& w, const Thread& t) { return w.processes.at(t.pid); }

Window* window(World& w, HWND hwnd) {
  auto it = w.windows.find(hwnd);
  return it == w.windows.end() ? nullptr : it->second.get();
}

Window* window_or_fail(World& w, HWND hwnd) {
  Window* win = window(w, hwnd);
  if (!win) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return win;
}

Thread* thread_of(World& w, HWND hwnd) {
  Window* win = window(w, hwnd);
  return win ? thread(w, win->thread) : nullptr;
}

DWORD pid_of(World& w, HWND hwnd) {
  Thread* t = thread_of(w, hwnd);
  return t ? t->pid : 0;
}

HINSTANCE program_module() { return reinterpret_cast<HINSTANCE>(ULONG_PTR{0x140000000}); }

DWORD tick_count() {
  auto since = util::clock().now_steady().time_since_epoch();
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void wake_awaiting(World& w) {
  for (Thread* t : w.awaiting) t->wake.notify_all();
}

}  // namespace quorbin::os::sim
