#pragma once
// The program's side of a paste on the simulated desktop: a running application with its dock
// window, the shared state over a real store, the task runtime, and an editor to paste into.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app_state.hpp"
#include "clipboard/eventually.hpp"
#include "host/app_fixture.hpp"
#include "host/runtime/runtime.hpp"
#include "os/sim/desktop.hpp"
#include "os/sim/journal.hpp"
#include "store/insert.hpp"
#include "store/store_test_support.hpp"
#include "util/clock.hpp"
#include "util/log.hpp"

namespace quorbin::test {

inline AppState make_state(const std::filesystem::path& folder) {
  auto opened = store::open_store(folder / "quorbin.db", folder / "thumbnails");
  if (!opened) throw std::runtime_error(opened.error().message);
  AppState state;
  state.store = std::shared_ptr<store::Store>(std::move(*opened));
  state.monitor = std::make_shared<clipboard::ClipboardMonitorHandle>(clipboard::ClipboardMonitorHandle{
      std::make_shared<clipboard::SelfWriteMarks>(), std::make_shared<std::atomic<bool>>(false), nullptr,
      std::make_shared<std::atomic<bool>>(false)});
  return state;
}

class PasteTest : public ::testing::Test {
 protected:
  // Stores an item the way a capture does and answers its id text.
  std::string store_item(models::ContentType type, std::string_view data,
                         std::optional<std::string> preview = std::nullopt) {
    clipboard::ClassifiedEntry entry{type, bytes(data), std::move(preview), std::nullopt};
    auto outcome = store::insert_classified(*state().store, entry, std::nullopt);
    if (!outcome || !std::holds_alternative<store::Inserted>(*outcome)) throw std::runtime_error("insert failed");
    return util::to_hyphenated(std::get<store::Inserted>(*outcome).id);
  }

  void remember(os::HWND window) {
    std::lock_guard lock(state().previous_foreground->mutex);
    state().previous_foreground->value = window;
  }

  AppState& state() { return *app().try_state<AppState>(); }
  const host::App& app() { return running_.app(); }

  util::ManualClock clock_;
  util::ScopedClock use_clock_{clock_};
  log::Capture logs_;
  os::sim::Desktop desktop_;
  TempDir folder_;
  host::testing::RunningApp running_{host::Builder{}, host::testing::context_with({host::testing::definition("main")})};
  bool managed_ = running_.app().manage(make_state(folder_.path()));
  std::optional<host::runtime::Runtime> runtime_{std::in_place};
};

}  // namespace quorbin::test
