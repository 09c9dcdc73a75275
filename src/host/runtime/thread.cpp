#include "host/runtime/thread.hpp"

#include <memory>
#include <system_error>
#include <utility>

#include "host/runtime/guard.hpp"

namespace quorbin::host::runtime {
namespace {

constexpr std::size_t kSystemNameLimit = 15;

struct Start {
  ThreadOptions options;
  std::move_only_function<void()> body;
};

void* run_thread(void* argument) {
  std::unique_ptr<Start> start(static_cast<Start*>(argument));
  pthread_setname_np(pthread_self(), start->options.name.substr(0, kSystemNameLimit).c_str());
  (void)run_guarded(fmt::format("thread {}", start->options.name), std::move(start->body));
  return nullptr;
}

std::string system_message(int code) { return std::error_code(code, std::generic_category()).message(); }

// pthread attributes must be destroyed on every path out.
class Attributes {
 public:
  Attributes() { pthread_attr_init(&attr_); }
  ~Attributes() { pthread_attr_destroy(&attr_); }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
  pthread_attr_t* get() { return &attr_; }

 private:
  pthread_attr_t attr_;
};

}  // namespace

Thread::Thread(Thread&& other) noexcept
    : handle_(other.handle_), joinable_(std::exchange(other.joinable_, false)) {}

Thread& Thread::operator=(Thread&& other) noexcept {
  if (this != &other) {
    join();
    handle_ = other.handle_;
    joinable_ = std::exchange(other.joinable_, false);
  }
  return *this;
}

Thread::~Thread() { join(); }

void Thread::join() {
  if (!std::exchange(joinable_, false)) return;
  pthread_join(handle_, nullptr);
}

Result<Thread> start_thread(ThreadOptions options, std::move_only_function<void()> body) {
  Attributes attributes;
  if (options.stack_size) {
    if (int rc = pthread_attr_setstacksize(attributes.get(), *options.stack_size); rc != 0)
      return fail("thread {}: stack size of {} bytes refused: {}", options.name, *options.stack_size,
                  system_message(rc));
  }
  std::string name = options.name;
  auto start = std::make_unique<Start>(Start{std::move(options), std::move(body)});
  pthread_t handle;
  if (int rc = pthread_create(&handle, attributes.get(), run_thread, start.get()); rc != 0)
    return fail("thread {}: cannot be created: {}", name, system_message(rc));
  start.release();  // the thread owns it now
  return Thread(handle);
}

}  // namespace quorbin::host::runtime
