#pragma once
// The simulation's record of every Windows call made through the seam, and the failure
// injection that lets a test make the next N calls of one function fail with a chosen error.
// Entries keep their order and time, so tests can assert sequences such as "show, focus,
// unminimize" or "80 ms, then Ctrl+V".
#include <string>
#include <string_view>
#include <vector>

#include "os/win32/types.hpp"
#include "util/clock.hpp"

namespace quorbin::os::sim {

struct JournalEntry {
  std::string call;  // the Windows function's name, e.g. "SetForegroundWindow"
  std::string args;  // its arguments as text, comma-separated in declaration order
  util::SteadyTime at;
};

std::vector<JournalEntry> journal();
// Entries of one call, in order.
std::vector<JournalEntry> journal_of(std::string_view call);
void clear_journal();

// The next `count` calls of `call` fail with `error` (what GetLastError then answers).
void inject_failure(std::string_view call, DWORD error, int count = 1);
void clear_injected_failures();

// First statement of every simulated call: journals it and answers whether an injected failure
// applies, in which case the last error is already set and the caller returns its failure value.
bool enter(std::string_view call, std::string args = {});

// The journal records the program's calls only: a thread that the desktop assigns to another
// program stops being journaled (and failed), and while an Unjournaled lives on a thread, the
// simulation's own use of the seam on it (an allocation for a synthesised clipboard format) is
// neither journaled nor failed either.
void journal_calling_thread(bool on);

class Unjournaled {
 public:
  Unjournaled();
  ~Unjournaled();
  Unjournaled(const Unjournaled&) = delete;
  Unjournaled& operator=(const Unjournaled&) = delete;
};

// Argument formatting for journal lines.
std::string arg(const void* handle);

}  // namespace quorbin::os::sim
