#pragma once
// The TCP stream under the bridge's WebSockets, with a closing that lingers. A WebSocket that fails
// a connection (a frame over the limit) sends its close frame and tears the connection down while
// the peer may still be sending; closing a socket with unread bytes resets the connection, and a
// browser that meets the reset while it writes reports 1006 and drops the close frame it was sent.
// So the teardown stops sending, reads and drops what the peer still sends until it closes its
// side, and only then closes the socket. Boost 1.74's own teardown meant to do so, but it stops at
// the first bytes it reads.
//
// Include only where Beast is already included: it is slow to compile.
#include <array>
#include <memory>
#include <utility>

#include <boost/asio/compose.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace quorbin::host::bridge {

class LingeringStream : public boost::beast::tcp_stream {
 public:
  using boost::beast::tcp_stream::tcp_stream;
};

namespace lingering_detail {

namespace net = boost::asio;
using boost::beast::error_code;
using boost::beast::role_type;

struct Teardown {
  net::ip::tcp::socket& socket;
  role_type role;
  // On the heap: the operation moves with each step.
  std::unique_ptr<std::array<char, 64 * 1024>> buffer = std::make_unique<std::array<char, 64 * 1024>>();
  bool reading = false;

  template <class Self>
  void operator()(Self& self, error_code ec = {}, std::size_t = 0) {
    if (!reading) {
      reading = true;
      // A failed shutdown shows in the read that follows, which completes the operation later,
      // never inside the call that started it.
      error_code ignored;
      if (role == role_type::server) socket.shutdown(net::socket_base::shutdown_send, ignored);
      return socket.async_read_some(net::buffer(*buffer), std::move(self));
    }
    if (!ec) return socket.async_read_some(net::buffer(*buffer), std::move(self));
    if (ec == net::error::eof) ec = {};
    error_code ignored;
    if (role == role_type::client) socket.shutdown(net::socket_base::shutdown_send, ignored);
    socket.close(ignored);
    self.complete(ec);
  }
};

}  // namespace lingering_detail

// Found by the WebSocket stream through argument-dependent lookup, ahead of Beast's own.
template <class TeardownHandler>
void async_teardown(boost::beast::role_type role, LingeringStream& stream, TeardownHandler&& handler) {
  boost::asio::async_compose<TeardownHandler, void(boost::beast::error_code)>(
      lingering_detail::Teardown{stream.socket(), role}, handler, stream.socket());
}
}  // namespace quorbin::host::bridge
