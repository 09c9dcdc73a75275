#include "host/page_connections.hpp"

#include <algorithm>

namespace quorbin::host {

void PageConnections::attach(std::shared_ptr<PageConnection> connection) {
  std::lock_guard lock(mutex_);
  connections_.push_back(std::move(connection));
}

void PageConnections::detach(const PageConnection* connection) {
  std::lock_guard lock(mutex_);
  std::erase_if(connections_, [&](const auto& attached) { return attached.get() == connection; });
}

void PageConnections::send_to_all(std::string_view event, std::string_view payload_json) {
  std::vector<std::shared_ptr<PageConnection>> targets;
  {
    std::lock_guard lock(mutex_);
    targets = connections_;
  }
  for (const auto& connection : targets) connection->send_event(event, payload_json);
}

}  // namespace quorbin::host
