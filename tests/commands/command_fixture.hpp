#pragma once
// A running application with the program's command handler, its four configured windows, the
// global-shortcut plugin, the shell's services and a shared state over a real store in a
// temporary data folder. Calls go through the framework's invoke delivery, as a page's calls do.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app_state.hpp"
#include "commands/invoke_handler.hpp"
#include "commands/window_commands.hpp"
#include "host/app_fixture.hpp"
#include "host/global_shortcut.hpp"
#include "host/runtime/runtime.hpp"
#include "conformance/folder_sandbox.hpp"
#include "os/sim/desktop.hpp"
#include "os/win32/input.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/shell_control.hpp"
#include "shell_services.hpp"
#include "store/items.hpp"
#include "util/uuid.hpp"

namespace quorbin::commands::testing {

struct Answer {
  bool ok;
  nlohmann::json value;
};

inline host::Builder command_builder() {
  host::Builder builder;
  builder.plugin(std::make_unique<host::GlobalShortcut>([](const host::App&, const host::HotKey&, host::ShortcutState) {}));
  builder.invoke_handler(invoke_handler);
  return builder;
}

inline host::AppContext command_context() {
  return host::testing::context_with({host::testing::definition("main"), host::testing::definition("settings"),
                                      host::testing::definition("quickpaste"),
                                      host::testing::definition("notifications", false)});
}

class CommandFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    os::sim::Desktop{}.reset();
    os::sim::clear_shell_requests();
    data_dir_ = sandbox_.root() / "roaming" / "com.quorbin.app";
    std::filesystem::create_directories(data_dir_);
    auto opened = store::open_store(data_dir_ / "quorbin.db", data_dir_ / "thumbnails");
    ASSERT_TRUE(opened) << opened.error().message;
    state_.store = std::move(*opened);
    state_.monitor = std::make_shared<clipboard::ClipboardMonitorHandle>(clipboard::ClipboardMonitorHandle{
        std::make_shared<clipboard::SelfWriteMarks>(), std::make_shared<std::atomic<bool>>(false), nullptr});
    running_.emplace(command_builder(), command_context());
    if (manage_state_) running_->app().manage(state_);
    running_->app().manage(ShellServices{runtime_.get(), [](os::HWND hwnd) { return os::SetForegroundWindow(hwnd) != 0; },
                                         open_settings_window, [this](const util::Uuid& id, std::string url) {
                                           std::lock_guard lock(previews_mutex_);
                                           previews_.emplace_back(util::to_hyphenated(id), std::move(url));
                                         }});
    page_ = std::make_shared<host::testing::RecordingPage>("main");
    running_->app().pages().attach(page_);
    // Building the windows journals calls of its own (their frames' theme); tests look at the
    // commands' calls only.
    os::sim::clear_journal();
  }

  // The answer's JSON, parsed; a failure's value is the rejection.
  Answer call(const std::string& command, const std::string& args = "{}") {
    auto reply = running_->invoke(command, args, "main");
    return {reply.ok, nlohmann::json::parse(reply.json)};
  }

  // The answer's JSON text as sent, where the order of keys matters.
  std::string call_text(const std::string& command, const std::string& args) {
    return running_->invoke(command, args, "main").json;
  }

  Answer call_raw(const std::string& command) {
    auto answer = std::make_shared<std::promise<host::Reply>>();
    auto future = answer->get_future();
    running_->app().deliver_invoke(host::Invoke{command, "\x01\x02", true, "main",
                                                host::Responder([answer](host::Reply r) { answer->set_value(std::move(r)); })});
    auto reply = future.get();
    return {reply.ok, nlohmann::json::parse(reply.json)};
  }

  // A stored item; `deleted_at` puts it in the trash.
  std::string add_item(const std::string& type, const std::string& data, const std::string& created_at,
                       std::optional<std::string> deleted_at = std::nullopt, bool pinned = false) {
    static int counter = 0;
    ++counter;
    util::Uuid id = util::uuid_v4_from_bytes(
        {static_cast<std::uint8_t>(counter), static_cast<std::uint8_t>(counter >> 8), 0x42, 0x17});
    store::ImportedItem item{util::to_hyphenated(id), type, models::Bytes(data.begin(), data.end()), data, "Editor",
                             created_at, pinned, std::move(deleted_at)};
    EXPECT_TRUE(store::insert_imported_item(*state_.store, item).value_or(false));
    return item.id;
  }

  // The events that reached the page named `event`.
  std::size_t events_named(std::string_view event) const {
    std::size_t n = 0;
    for (const auto& [name, payload] : page_->events()) n += name == event;
    return n;
  }

  os::HWND hwnd(std::string_view label) { return *running_->app().get_window(label)->hwnd(); }

  // The link previews that were asked for, as (item id, link text).
  std::vector<std::pair<std::string, std::string>> previews() {
    std::lock_guard lock(previews_mutex_);
    return previews_;
  }

  bool manage_state_ = true;
  os::test::FolderSandbox sandbox_;
  std::filesystem::path data_dir_;
  AppState state_;
  std::mutex previews_mutex_;
  std::vector<std::pair<std::string, std::string>> previews_;
  // Stopped after the application, whose tasks it runs.
  std::unique_ptr<host::runtime::Runtime> runtime_ = std::make_unique<host::runtime::Runtime>();
  std::optional<host::testing::RunningApp> running_;
  std::shared_ptr<host::testing::RecordingPage> page_;
};

}  // namespace quorbin::commands::testing
