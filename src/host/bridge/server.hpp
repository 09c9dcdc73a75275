#pragma once
// The bridge's HTTP and WebSocket server on the loopback interface, with one network thread of
// its own. Every admitted request is answered there; invokes go to the main loop through the
// application's invoke delivery, and their replies and the application's events come back
// through each connection's strand, one reply per invoke in the order the invokes arrived.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "host/assets/asset_table.hpp"

#include "host/app.hpp"
#include "util/error.hpp"

namespace quorbin::host::bridge {

class Server {
 public:
  // Listens on 127.0.0.1:`port` (0: any free port) and starts the network thread. A non-empty
  // `desktop_page` is served at /desktop, where admission then leads. When QUORBIN_DEV_SERVER
  // names the page's development server, every other page file comes from there.
  static Result<std::unique_ptr<Server>> start(App app, std::uint16_t port, std::string token,
                                               std::span<const EmbeddedAsset> desktop_page = {});
  virtual ~Server() = default;
  virtual std::uint16_t port() const = 0;
};

}  // namespace quorbin::host::bridge
