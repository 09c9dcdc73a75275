#pragma once
// OS threads with a name and, where asked, a stack size of their own. std::thread cannot set a
// stack size, so these are POSIX threads created with the size in their attributes; the body
// runs inside the runtime's boundary, so a crash ends the thread and nothing else.
#include <cstddef>
#include <functional>
#include <optional>
#include <pthread.h>
#include <string>

#include "util/error.hpp"

namespace quorbin::host::runtime {

struct ThreadOptions {
  // Shown by the system (cut to its limit of 15 bytes) and in the log line of a crash.
  std::string name;
  // Bytes reserved for the stack; none means the system's default.
  std::optional<std::size_t> stack_size;
};

// A started thread. Destroying it (or assigning over it) waits for the thread to end.
class Thread {
 public:
  Thread(Thread&& other) noexcept;
  Thread& operator=(Thread&& other) noexcept;
  ~Thread();

  void join();

 private:
  friend Result<Thread> start_thread(ThreadOptions options, std::move_only_function<void()> body);
  explicit Thread(pthread_t handle) : handle_(handle), joinable_(true) {}

  pthread_t handle_{};
  bool joinable_ = false;
};

// Starts `body` on a new thread. Fails when the system refuses the stack size or the thread.
Result<Thread> start_thread(ThreadOptions options, std::move_only_function<void()> body);

}  // namespace quorbin::host::runtime
