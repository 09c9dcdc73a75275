#include "host/bridge/dev_server_proxy.hpp"

#include <array>
#include <chrono>
#include <memory>
#include <sstream>

#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>

#include "host/bridge/admission.hpp"
#include "util/log.hpp"

namespace quorbin::host::bridge {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

constexpr std::string_view kDevProxyTarget = "quorbin_lib::host::bridge";
// The server builds a module on its first request, which on a busy machine takes a while.
constexpr auto kDevServerTimeout = std::chrono::seconds(60);
// Its bundles of the page's dependencies are unminified.
constexpr std::uint64_t kMaxDevServerBodyBytes = 256ull * 1024 * 1024;

std::string text(beast::string_view view) { return {view.data(), view.size()}; }

tcp::endpoint dev_server(std::uint16_t port) { return {net::ip::address_v4::loopback(), port}; }

BrowserRequest for_dev_server(BrowserRequest request, std::uint16_t port) {
  request.set(http::field::host, fmt::format("127.0.0.1:{}", port));
  request.erase(http::field::cookie);
  return request;
}

// Headers of one connection or of one response's framing, which the bridge's response sets
// anew; the content type travels in the answer's own field.
bool bridge_sets(http::field name) {
  return name == http::field::connection || name == http::field::keep_alive ||
         name == http::field::transfer_encoding || name == http::field::content_length ||
         name == http::field::content_type;
}

class Fetch final : public std::enable_shared_from_this<Fetch> {
 public:
  Fetch(const net::any_io_executor& executor, BrowserRequest request, std::function<void(HttpAnswer)> done)
      : stream_(executor), request_(std::move(request)), done_(std::move(done)) {
    parser_.body_limit(kMaxDevServerBodyBytes);
  }

  void run(std::uint16_t port) {
    stream_.expires_after(kDevServerTimeout);
    stream_.async_connect(dev_server(port), [self = shared_from_this()](beast::error_code ec) {
      if (ec) return self->failed(ec);
      http::async_write(self->stream_, self->request_, [self](beast::error_code ec, std::size_t) {
        if (ec) return self->failed(ec);
        http::async_read(self->stream_, self->buffer_, self->parser_,
                         [self](beast::error_code ec, std::size_t) { ec ? self->failed(ec) : self->answered(); });
      });
    });
  }

 private:
  void answered() {
    auto response = parser_.release();
    HttpAnswer answer{response.result_int(), text(response[http::field::content_type]), std::move(response.body()), {}};
    for (const auto& field : response)
      if (!bridge_sets(field.name())) answer.headers.emplace_back(text(field.name_string()), text(field.value()));
    done_(std::move(answer));
  }

  void failed(beast::error_code ec) {
    // The path alone: a query may hold the bridge's token.
    log::warn(kDevProxyTarget, "the page's development server did not answer {}: {}", path_of(text(request_.target())),
              ec.message());
    done_(HttpAnswer{502, "text/plain; charset=utf-8", "The page's development server does not answer.", {}});
  }

  beast::tcp_stream stream_;
  BrowserRequest request_;
  std::function<void(HttpAnswer)> done_;
  beast::flat_buffer buffer_;
  http::response_parser<http::string_body> parser_;
};

class Tunnel final : public std::enable_shared_from_this<Tunnel> {
 public:
  explicit Tunnel(tcp::socket client) : client_(std::move(client)), server_(client_.get_executor()) {}

  void run(std::uint16_t port, std::string head) {
    head_ = std::move(head);
    server_.async_connect(dev_server(port), [self = shared_from_this()](beast::error_code ec) {
      if (ec) {
        log::warn(kDevProxyTarget, "the page's development server did not take a WebSocket: {}", ec.message());
        return self->close();
      }
      net::async_write(self->server_, net::buffer(self->head_), [self](beast::error_code ec, std::size_t) {
        if (ec) return self->close();
        self->carry(self->client_, self->server_, self->upstream_);
        self->carry(self->server_, self->client_, self->downstream_);
      });
    });
  }

 private:
  using Buffer = std::array<char, 16 * 1024>;

  void carry(tcp::socket& from, tcp::socket& to, Buffer& buffer) {
    from.async_read_some(net::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer](beast::error_code ec, std::size_t n) {
      if (ec) return self->close();
      net::async_write(to, net::buffer(buffer.data(), n), [self, &from, &to, &buffer](beast::error_code ec, std::size_t) {
        if (ec) return self->close();
        self->carry(from, to, buffer);
      });
    });
  }

  // Either side's end ends both; the other direction's pending operation then fails too.
  void close() {
    beast::error_code ignored;
    client_.close(ignored);
    server_.close(ignored);
  }

  tcp::socket client_;
  tcp::socket server_;
  std::string head_;
  Buffer upstream_{};
  Buffer downstream_{};
};

}  // namespace

void fetch_from_dev_server(const net::any_io_executor& executor, std::uint16_t port, BrowserRequest request,
                           std::string target, std::function<void(HttpAnswer)> done) {
  request = for_dev_server(std::move(request), port);
  request.method(http::verb::get);
  request.target(target);
  request.erase(http::field::accept_encoding);
  request.keep_alive(false);
  std::make_shared<Fetch>(executor, std::move(request), std::move(done))->run(port);
}

void tunnel_to_dev_server(tcp::socket client, const BrowserRequest& request, std::string read_ahead, std::uint16_t port) {
  std::ostringstream head;
  head << for_dev_server(request, port);
  std::make_shared<Tunnel>(std::move(client))->run(port, head.str() + read_ahead);
}

}  // namespace quorbin::host::bridge
