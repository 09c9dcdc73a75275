#pragma once
// The claim's turns, the same on every platform: take the lock and become the first instance, or
// hand over to the one that holds it. A first instance between taking the lock and listening, or
// between ending its listener and releasing the lock, is given a few turns to finish.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "host/single_instance.hpp"
#include "util/clock.hpp"

namespace quorbin::host {

// `try_lock()`: the lock, none when another process holds it, or the failure.
// `become_first(lock)`: this process's listener. `hand_over()`: true once the running instance has
// confirmed the hand-over, false when nobody listens (yet, or any more). `where` names the
// listener in the failure after the last turn.
template <class TryLock, class BecomeFirst, class HandOver>
Result<Claim> claim_in_turns(TryLock try_lock, BecomeFirst become_first, HandOver hand_over, const std::string& where) {
  using namespace std::chrono_literals;
  constexpr int kAttempts = 20;
  constexpr auto kRetryPause = 50ms;
  auto prefixed = [](const Error& error) { return std::unexpected(error.prefixed("single instance")); };
  for (int attempt = 1;; ++attempt) {
    auto lock = try_lock();
    if (!lock) return prefixed(lock.error());
    if (*lock) {
      auto first = become_first(std::move(**lock));
      if (!first) return prefixed(first.error());
      return Claim{std::move(*first)};
    }
    auto delivered = hand_over();
    if (!delivered) return prefixed(delivered.error());
    if (*delivered) return Claim{};
    if (attempt == kAttempts) return fail("single instance: no running instance answered at {}", where);
    util::clock().sleep_for(kRetryPause);
  }
}

}  // namespace quorbin::host
