#pragma once
// A store in a fresh folder, the simulated user's folders inside a sandbox (DPAPI keys included)
// and the application state around the store, for the vault and backup tests.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "app/recording_sink.hpp"
#include "app_state.hpp"
#include "conformance/folder_sandbox.hpp"
#include "store/store_test_support.hpp"
#include "store/wal_watch.hpp"

namespace quorbin::test {

class VaultTest : public ::testing::Test {
 protected:
  VaultTest() {
    WalWatch::installed();  // before the store opens, so that its checkpoints can be counted
    auto opened = store::open_store(sandbox_.root() / "data" / "quorbin.db", sandbox_.root() / "data" / "thumbnails");
    if (!opened) throw std::runtime_error(opened.error().message);
    state_.store = std::shared_ptr<store::Store>(std::move(*opened));
    state_.monitor = std::make_shared<clipboard::ClipboardMonitorHandle>();
    state_.monitor->paused = std::make_shared<std::atomic<bool>>(false);
  }

  store::Store& store() { return *state_.store; }
  std::int64_t rows(const std::string& where = "1") {
    return query_int(store(), "SELECT COUNT(*) FROM clipboard_items WHERE " + where);
  }

  os::test::FolderSandbox sandbox_;
  util::ManualClock clock_;
  util::ScopedClock use_clock_{clock_};
  AppState state_;
  RecordingSink sink_;
};

}  // namespace quorbin::test
