// Thread tokens and the simulated user. GetCurrentThread cannot fail, so an injected failure
// only shows in the journal; ImpersonateAnonymousToken takes the pseudo-handle only, since the
// simulation hands out no real thread handles.
#include <algorithm>
#include <atomic>
#include <mutex>

#include "os/sim/failure.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/security_control.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/security.hpp"
#include "util/crash.hpp"

namespace quorbin::os {
namespace {

HANDLE const kCurrentThread = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-2));

thread_local bool anonymous = false;
// Threads left under the anonymous token, counted also once they have ended: a test asks whether
// the program reverted on every thread, including a task's that ended afterwards.
std::atomic<std::size_t> anonymous_threads{0};

void set_anonymous(bool on) {
  if (anonymous == on) return;
  anonymous = on;
  if (on)
    anonymous_threads.fetch_add(1);
  else
    anonymous_threads.fetch_sub(1);
}

struct User {
  std::mutex mutex;
  std::string name{sim::kDefaultUser};
};

User& user() {
  static auto* u = new User;
  return *u;
}

bool valid_user_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

}  // namespace

HANDLE GetCurrentThread() {
  sim::enter("GetCurrentThread");
  return kCurrentThread;
}

BOOL ImpersonateAnonymousToken(HANDLE ThreadHandle) {
  if (sim::enter("ImpersonateAnonymousToken", sim::arg(ThreadHandle))) return FALSE;
  if (ThreadHandle != kCurrentThread) return sim::failed(ERROR_INVALID_HANDLE, FALSE);
  set_anonymous(true);
  return TRUE;
}

BOOL RevertToSelf() {
  if (sim::enter("RevertToSelf")) return FALSE;
  set_anonymous(false);
  return TRUE;
}

namespace sim {

void set_current_user(std::string_view name) {
  if (!valid_user_name(name)) crash("set_current_user: a user name is letters, digits, '.', '_' and '-'");
  std::lock_guard lock(user().mutex);
  user().name = std::string(name);
}

std::string current_user() {
  std::lock_guard lock(user().mutex);
  return user().name;
}

bool thread_is_anonymous() { return anonymous; }

std::size_t threads_left_anonymous() { return anonymous_threads.load(); }

}  // namespace sim
}  // namespace quorbin::os
