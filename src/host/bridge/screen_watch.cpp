#include "host/bridge/screen_watch.hpp"

#include <vector>

#include "util/clock.hpp"
#include "util/crash.hpp"

namespace quorbin::host::bridge {

void ScreenWatch::add(std::uint64_t watcher, std::string seen, Push push) {
  std::lock_guard lock(mutex_);
  watchers_.insert_or_assign(watcher, Watcher{std::move(seen), std::move(push)});
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
}

void ScreenWatch::remove(std::uint64_t watcher) {
  std::lock_guard lock(mutex_);
  watchers_.erase(watcher);
}

void ScreenWatch::run(const std::stop_token& stop) {
  while (util::clock().sleep_until(util::clock().now_steady() + kScreenWatchPeriod, stop)) {
    {
      std::lock_guard lock(mutex_);
      if (watchers_.empty()) continue;
    }
    std::string now;
    // A snapshot that crashes is a tick without one; the stream goes on.
    if (!contain_crash([&] { now = snapshot_(); })) continue;
    std::vector<Push> due;
    {
      std::lock_guard lock(mutex_);
      for (auto& [id, watcher] : watchers_) {
        if (watcher.last == now) continue;
        watcher.last = now;
        due.push_back(watcher.push);
      }
    }
    for (const Push& push : due) push(now);
  }
}

}  // namespace quorbin::host::bridge
