#include "host/single_instance_plugin.hpp"

namespace quorbin::host {

Result<> SingleInstancePlugin::start(const App& app) {
  std::weak_ptr<AppCore> weak = app.core();
  // The listener's thread only hands each start over to the main thread.
  auto on_second_start = [weak, callback = callback_](Handover handover) {
    auto core = weak.lock();
    if (!core || !callback) return;
    App running(std::move(core));
    (void)running.post([running, callback, handover = std::move(handover)](bool run) mutable {
      if (run) callback(running, std::move(handover.arguments), std::move(handover.working_folder));
    });
  };
  auto started = start_single_instance(options_, self_, std::move(on_second_start));
  if (!started) return std::unexpected(started.error());
  instance_ = std::move(*started);
  return {};
}

void SingleInstancePlugin::stop() { instance_.reset(); }

}  // namespace quorbin::host
