#pragma once
// Per-thread message queues: posting, sending across threads, and taking the next message in
// Windows' order (sent messages first, then posted ones, WM_QUIT, input, and WM_TIMER when
// nothing else waits). Callers hold no lock unless a parameter says so.
#include <cstdint>
#include <functional>

#include "os/sim/world.hpp"

namespace quorbin::os::sim {

// The window filter of GetMessageW/PeekMessageW: NULL for every message of the thread,
// kThreadMessagesOnly for those posted without a window.
inline const HWND kThreadMessagesOnly = reinterpret_cast<HWND>(LONG_PTR{-1});

struct Filter {
  HWND hwnd = nullptr;
  UINT min = 0;
  UINT max = 0;
};

bool passes(const Filter& filter, HWND hwnd, UINT message);

// Queues a posted message (lock held). Answers its sequence number, 0 when the queue is full.
std::uint64_t post(World& w, Thread& target, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Queues an input message for the thread (lock held).
std::uint64_t post_input(World& w, Thread& target, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Queues a message the window's thread will run without anybody waiting for it (lock held).
void notify(World& w, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Runs the window's procedure on the calling thread.
LRESULT call_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// DispatchMessageW without the journal.
LRESULT dispatch_message(const MSG& msg);
// SendMessageW without the journal.
LRESULT send_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Blocks the calling thread (lock held, released while it waits) until `done` holds, answering
// the messages sent to it meanwhile.
void await(Lock& lock, World& w, Thread& me, const std::function<bool()>& done);

// GetMessageW (wait) and PeekMessageW (no wait) without the journal.
bool next_message(MSG& out, const Filter& filter, bool remove, bool wait);

// Ends a thread's simulated life (lock held): its windows go without messages, waiting senders
// get 0, and what it registered is released.
void end_thread_queue(World& w, Thread& t);

}  // namespace quorbin::os::sim
