#include "os/sim/journal.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <mutex>

#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

struct Injection {
  std::string call;
  DWORD error;
  int remaining;
};

struct State {
  std::mutex mutex;
  std::vector<JournalEntry> entries;
  std::vector<Injection> injections;
};

State& state() {
  static auto* s = new State;
  return *s;
}

thread_local bool thread_journaled = true;
thread_local int unjournaled_depth = 0;

}  // namespace

std::vector<JournalEntry> journal() {
  std::lock_guard lock(state().mutex);
  return state().entries;
}

std::vector<JournalEntry> journal_of(std::string_view call) {
  std::vector<JournalEntry> out;
  for (auto& e : journal())
    if (e.call == call) out.push_back(std::move(e));
  return out;
}

void clear_journal() {
  std::lock_guard lock(state().mutex);
  state().entries.clear();
}

void inject_failure(std::string_view call, DWORD error, int count) {
  std::lock_guard lock(state().mutex);
  state().injections.push_back(Injection{std::string(call), error, count});
}

void clear_injected_failures() {
  std::lock_guard lock(state().mutex);
  state().injections.clear();
}

void journal_calling_thread(bool on) { thread_journaled = on; }

Unjournaled::Unjournaled() { ++unjournaled_depth; }
Unjournaled::~Unjournaled() { --unjournaled_depth; }

bool enter(std::string_view call, std::string args) {
  if (!thread_journaled || unjournaled_depth > 0) return false;
  DWORD error = ERROR_SUCCESS;
  bool fail = false;
  {
    std::lock_guard lock(state().mutex);
    auto& s = state();
    s.entries.push_back(JournalEntry{std::string(call), std::move(args), util::clock().now_steady()});
    auto it = std::find_if(s.injections.begin(), s.injections.end(),
                           [&](const Injection& i) { return i.call == call && i.remaining > 0; });
    if (it != s.injections.end()) {
      fail = true;
      error = it->error;
      if (--it->remaining == 0) s.injections.erase(it);
    }
  }
  if (fail) SetLastError(error);
  return fail;
}

std::string arg(const void* handle) { return handle ? fmt::format("{}", handle) : "NULL"; }

}  // namespace quorbin::os::sim
