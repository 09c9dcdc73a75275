#pragma once
// The pages that listen for events: the bridge attaches one connection per connected page.
// Emitting hands the event to every connection attached at that moment (or to those of one
// window).
//
// Lock: `mutex_` guards the list only; events are handed out after it is released, so a
// connection may detach itself (or another) from inside its own send.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace quorbin::host {

class PageConnection {
 public:
  virtual ~PageConnection() = default;
  virtual std::string_view label() const = 0;
  // Called on the emitting thread; must not block for long.
  virtual void send_event(std::string_view event, std::string_view payload_json) = 0;
};

class PageConnections {
 public:
  void attach(std::shared_ptr<PageConnection> connection);
  void detach(const PageConnection* connection);
  void send_to_all(std::string_view event, std::string_view payload_json);
  // To the pages of the window labelled `label` only.
  void send_to(std::string_view label, std::string_view event, std::string_view payload_json);

 private:
  std::vector<std::shared_ptr<PageConnection>> attached();
  std::mutex mutex_;
  std::vector<std::shared_ptr<PageConnection>> connections_;
};

}  // namespace quorbin::host
