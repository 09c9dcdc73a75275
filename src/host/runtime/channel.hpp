#pragma once
// A bounded channel from any number of senders to one receiver. send() blocks while `capacity`
// items wait, which is how a fast producer (the clipboard monitor thread) is held back by a slow
// consumer (the capture pipeline task). Close is seen on both ends:
//   - send() fails once the receiver has closed the channel or is gone; a blocked send fails too;
//   - receive() hands out what is left and then answers nothing, once every sender is gone or
//     the receiver has closed the channel.
// Inside a task, both waits end with Cancelled when the runtime stops (cancel.hpp).
//
// Lock: one mutex per channel guards the queue and both counts; nothing else is done under it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "host/runtime/cancel.hpp"
#include "util/crash.hpp"
#include "util/error.hpp"

namespace quorbin::host::runtime {

template <class T>
class Sender;
template <class T>
class Receiver;
template <class T>
std::pair<Sender<T>, Receiver<T>> channel(std::size_t capacity);

namespace detail {

template <class T>
struct ChannelState {
  explicit ChannelState(std::size_t capacity) : capacity(capacity) {}

  // Waits for `ready` under `lock`; a stop of the running task's runtime throws Cancelled.
  template <class Ready>
  void wait(std::condition_variable_any& cv, std::unique_lock<std::mutex>& lock, Ready ready) {
    if (!cv.wait(lock, current_stop_token(), ready)) throw Cancelled{};
  }

  const std::size_t capacity;
  std::mutex mutex;
  std::condition_variable_any not_full;
  std::condition_variable_any not_empty;
  std::deque<T> items;
  std::size_t senders = 1;
  bool open = true;  // false once the receiver closed the channel or is gone
};

}  // namespace detail

template <class T>
class Sender {
 public:
  Sender(const Sender& other) : state_(other.state_) {
    std::lock_guard lock(state_->mutex);
    ++state_->senders;
  }
  Sender(Sender&& other) noexcept = default;
  Sender& operator=(const Sender&) = delete;
  ~Sender() {
    if (!state_) return;
    std::lock_guard lock(state_->mutex);
    if (--state_->senders == 0) state_->not_empty.notify_all();
  }

  Result<> send(T item) {
    std::unique_lock lock(state_->mutex);
    state_->wait(state_->not_full, lock, [this] { return !state_->open || state_->items.size() < state_->capacity; });
    if (!state_->open) return fail("channel closed");
    state_->items.push_back(std::move(item));
    state_->not_empty.notify_one();
    return {};
  }

 private:
  friend std::pair<Sender<T>, Receiver<T>> channel<T>(std::size_t capacity);
  explicit Sender(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
class Receiver {
 public:
  Receiver(Receiver&& other) noexcept = default;
  Receiver(const Receiver&) = delete;
  Receiver& operator=(const Receiver&) = delete;
  ~Receiver() {
    if (!state_) return;
    std::deque<T> dropped;  // destroyed outside the lock
    std::lock_guard lock(state_->mutex);
    state_->open = false;
    dropped.swap(state_->items);
    state_->not_full.notify_all();
  }

  // The next item, waiting for one; nothing once the channel is closed and empty.
  std::optional<T> receive() {
    std::unique_lock lock(state_->mutex);
    state_->wait(state_->not_empty, lock,
                 [this] { return !state_->items.empty() || state_->senders == 0 || !state_->open; });
    if (state_->items.empty()) return std::nullopt;
    T item = std::move(state_->items.front());
    state_->items.pop_front();
    state_->not_full.notify_one();
    return item;
  }

  // Refuses further sends; what is already queued can still be received.
  void close() {
    std::lock_guard lock(state_->mutex);
    state_->open = false;
    state_->not_full.notify_all();
  }

 private:
  friend std::pair<Sender<T>, Receiver<T>> channel<T>(std::size_t capacity);
  explicit Receiver(std::shared_ptr<detail::ChannelState<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::ChannelState<T>> state_;
};

template <class T>
std::pair<Sender<T>, Receiver<T>> channel(std::size_t capacity) {
  if (capacity == 0) crash("a channel needs a capacity of at least 1");
  auto state = std::make_shared<detail::ChannelState<T>>(capacity);
  return {Sender<T>(state), Receiver<T>(state)};
}

}  // namespace quorbin::host::runtime
