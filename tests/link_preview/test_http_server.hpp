#pragma once
// A small HTTP/1.1 server of the tests' own on the loopback interface: fixed replies by path,
// one connection per request ("Connection: close"), every request recorded. A reply can stall:
// it sends its head and part of its body, then holds the connection open until the client gives
// up or the server stops.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace quorbin::link_preview::testing {

struct Reply {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers = {};
  std::string body = {};
  // Bytes of the body sent before the connection stalls; Content-Length still names all of it.
  std::optional<std::size_t> stall_after = std::nullopt;
};

struct RecordedRequest {
  std::string target;
  // Names in lower case.
  std::map<std::string, std::string> headers;
};

class TestHttpServer {
 public:
  // Listens on `address` ("127.0.0.1" or "::1") at a port the system picks.
  explicit TestHttpServer(const std::string& address = "127.0.0.1");
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  // Unknown paths answer 404 with an empty body.
  void serve(const std::string& path, Reply reply);
  std::uint16_t port() const { return port_; }
  // "http://{host}:{port}{path}"
  std::string url(std::string_view host, std::string_view path) const;
  std::vector<RecordedRequest> requests() const;

 private:
  void accept_loop();
  void handle(int client);
  // Waits until `fd` is readable or the server stops; false when it stops.
  bool wait_readable(int fd) const;

  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> replies_;
  std::vector<RecordedRequest> requests_;
  std::vector<std::thread> handlers_;
  std::thread acceptor_;
};

// Bodies as a server would send them with Content-Encoding gzip or br.
std::string gzip(std::string_view data);
std::string brotli(std::string_view data);

}  // namespace quorbin::link_preview::testing
