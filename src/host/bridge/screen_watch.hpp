#pragma once
// The /sim "watch" stream: what a screen of the simulated desktop shows, pushed to each watching
// connection whenever it changes. The simulation announces no changes of its own, so one thread
// takes the screen's snapshot every kScreenWatchPeriod of the clock seam, while anybody watches,
// and pushes it to every watcher whose last frame differs. Watchers never poll.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace quorbin::host::bridge {

inline constexpr std::chrono::milliseconds kScreenWatchPeriod{30};

class ScreenWatch {
 public:
  // The screen's current snapshot as text; called on the watch's thread, under no lock.
  using Snapshot = std::function<std::string()>;
  // Hands one snapshot to a watcher, from the watch's thread.
  using Push = std::function<void(const std::string& snapshot)>;

  explicit ScreenWatch(Snapshot snapshot) : snapshot_(std::move(snapshot)) {}
  ScreenWatch(const ScreenWatch&) = delete;
  ScreenWatch& operator=(const ScreenWatch&) = delete;

  // `watcher` (a connection's number) gets every snapshot that differs from `seen`, the one it
  // was answered with, and from the last it was pushed. Starts the thread on first use.
  void add(std::uint64_t watcher, std::string seen, Push push);
  void remove(std::uint64_t watcher);

 private:
  struct Watcher {
    std::string last;
    Push push;
  };
  void run(const std::stop_token& stop);

  Snapshot snapshot_;
  std::mutex mutex_;  // guards watchers_ and thread_'s start; never held while pushing
  std::map<std::uint64_t, Watcher> watchers_;
  std::jthread thread_;  // last: it stops and joins before the rest goes
};

}  // namespace quorbin::host::bridge
