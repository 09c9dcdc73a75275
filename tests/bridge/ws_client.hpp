#pragma once
// A small WebSocket client over plain sockets, enough to speak to the bridge in tests: the
// upgrade request with chosen headers, masked text and binary frames out, whole frames in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorbin::bridge_testing {

struct Frame {
  int opcode = 0;  // 1 text, 2 binary, 8 close
  std::string payload;
};

class WsClient {
 public:
  WsClient(std::uint16_t port, const std::string& target, const std::vector<std::string>& headers);
  ~WsClient();
  WsClient(const WsClient&) = delete;
  WsClient& operator=(const WsClient&) = delete;

  // The status of the upgrade answer (101 when it was accepted) and its body.
  int status() const { return status_; }
  const std::string& response_body() const { return body_; }

  // Each is false when the connection broke before the whole frame went out.
  bool send_text(const std::string& text);
  bool send_binary(const std::string& bytes);
  // The next whole message; none when the connection closed without one.
  std::optional<Frame> read();
  // The next text frame, skipping none; fails the test otherwise.
  std::string read_text();
  // True when the server ends the connection (a close frame or the end of the stream) next.
  bool closed_by_server();

 private:
  bool send_frame(int opcode, const std::string& payload);
  bool read_exact(char* out, std::size_t n);
  int fd_ = -1;
  int status_ = 0;
  std::string body_;
  std::string pending_;  // bytes read past the upgrade answer
};

}  // namespace quorbin::bridge_testing
