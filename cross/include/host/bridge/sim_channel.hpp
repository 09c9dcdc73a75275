#pragma once
// The Windows program has no simulated desktop: in its build this header takes the place of the
// simulation's /sim channel (src/host/bridge/sim_channel.hpp), with the same shape for the
// server, and answers every request that there is nothing to control.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "host/app.hpp"
#include "host/bridge/sim_frames.hpp"

namespace quorbin::host::bridge {

struct SimConnection {
  std::uint64_t id = 0;
  std::function<void(std::string frame)> send;
};

class SimChannel {
 public:
  explicit SimChannel(App) {}

  std::uint64_t next_connection_id() { return ++connections_; }
  std::string handle(std::string_view, const SimConnection&) { return std::string(kNothingToControl); }
  std::string handle_binary(std::string_view, const SimConnection&) { return sim_message(kNothingToControl); }
  void ended(const SimConnection&) {}

 private:
  static constexpr std::string_view kNothingToControl =
      R"({"ok":false,"error":"this program runs on the real desktop; there is no simulation to control"})";
  std::atomic<std::uint64_t> connections_{0};
};

}  // namespace quorbin::host::bridge
