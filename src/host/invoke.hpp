#pragma once
// One call of a page: a command name, its argument, the calling window and the one answer it is
// owed. The answer goes through the responder exactly once; a responder dropped without an
// answer rejects the call, so that no page waits forever for a reply.
#include <functional>
#include <string>

namespace quorbin::host {

struct Reply {
  bool ok = true;
  std::string json;  // the resolved value, or the rejection's error, as JSON text
};

class Responder {
 public:
  using Send = std::move_only_function<void(Reply)>;

  explicit Responder(Send send) : send_(std::move(send)) {}
  Responder(Responder&& other) noexcept;
  Responder& operator=(Responder&& other) noexcept;
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;
  ~Responder();

  void resolve(std::string json);
  void reject(std::string json);
  bool answered() const { return !send_; }

 private:
  void answer(Reply reply);
  Send send_;
};

struct Invoke {
  std::string command;
  // The argument as JSON text, or the raw bytes of a binary call.
  std::string body;
  bool raw = false;
  std::string window_label;
  Responder responder;
};

// JSON text of a plain string: how the framework's own errors reach the page.
std::string json_string(std::string_view text);

}  // namespace quorbin::host
