#pragma once
// The application handle: copyable, usable from any thread, for as long as any copy lives.
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/context.hpp"
#include "host/events.hpp"
#include "host/invoke.hpp"
#include "host/managed_state.hpp"
#include "host/page_connections.hpp"
#include "host/plugin.hpp"
#include "host/window.hpp"
#include "util/error.hpp"

namespace quorbin::host {

class AppCore;

class App final : public EventSink {
 public:
  explicit App(std::shared_ptr<AppCore> core) : core_(std::move(core)) {}

  // To every connected page; fails for an invalid name and once the application has stopped.
  Result<void> emit(std::string_view event, std::string payload_json) override;
  // Tests: the next emit fails.
  void fail_next_emit() const;
  PageConnections& pages() const;

  template <class T>
  bool manage(T value) const {
    return state().manage(std::move(value));
  }
  template <class T>
  T* try_state() const {
    return state().try_state<T>();
  }

  const AppContext& context() const;
  // The roaming application data folder joined with the identifier.
  Result<std::filesystem::path> data_folder() const;

  std::optional<Window> get_window(std::string_view label) const;
  std::vector<Window> windows() const;
  // Creates the window hidden, on the main thread. Fails for a label in use.
  Result<Window> build_window(WindowDefinition definition) const;

  // Ends `run` with `code`.
  // The first call decides the code: a quit already on its way is not overridden.
  void exit(int code) const;

  // Queues an invoke for the main thread. Fails (the responder rejecting) once the loop ended.
  void deliver_invoke(Invoke invoke) const;

  // Runs `work` on the main thread and hands back its result; on the main thread it runs at
  // once, elsewhere the caller waits, holding no lock. Fails when the loop has ended first.
  template <class F>
  auto run_on_main(F work) const -> Result<std::invoke_result_t<F&>> {
    using T = std::invoke_result_t<F&>;
    if (on_main_thread()) {
      if constexpr (std::is_void_v<T>) {
        work();
        return {};
      } else {
        return work();
      }
    }
    auto promise = std::make_shared<std::promise<Result<T>>>();
    auto answer = promise->get_future();
    auto queued = post([promise, work = std::move(work)](bool run) mutable {
      if (!run) return promise->set_value(fail("the application stopped before the main thread ran the work"));
      if constexpr (std::is_void_v<T>) {
        work();
        promise->set_value(Result<T>{});
      } else {
        promise->set_value(Result<T>{work()});
      }
    });
    if (!queued) return std::unexpected(queued.error());
    return answer.get();
  }

  // Runs `task` later on the main thread without waiting for it.
  Result<> post(std::move_only_function<void(bool run)> task) const;
  bool on_main_thread() const;

  template <class P>
  P* plugin() const {
    for (Plugin* p : plugins())
      if (auto* match = dynamic_cast<P*>(p)) return match;
    return nullptr;
  }

  const std::shared_ptr<AppCore>& core() const { return core_; }

 private:
  ManagedState& state() const;
  std::vector<Plugin*> plugins() const;
  std::shared_ptr<AppCore> core_;
};

}  // namespace quorbin::host
