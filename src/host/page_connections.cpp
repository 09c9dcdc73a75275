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
  for (const auto& connection : attached()) connection->send_event(event, payload_json);
}

void PageConnections::send_to(std::string_view label, std::string_view event, std::string_view payload_json) {
  for (const auto& connection : attached())
    if (connection->label() == label) connection->send_event(event, payload_json);
}

std::vector<std::shared_ptr<PageConnection>> PageConnections::attached() {
  std::lock_guard lock(mutex_);
  return connections_;
}

}  // namespace quorbin::host
