#pragma once
// Waiting for another thread of the flow without sleeping: the test yields until a condition holds.
#include <chrono>
#include <functional>
#include <thread>

namespace quorbin::test {

// Waits (ten seconds of real time at most) until `done` holds; the other threads run meanwhile.
inline bool eventually(const std::function<bool()>& done) {
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace quorbin::test
