#pragma once
// What the bridge hands to the page's development server on 127.0.0.1: a request whose answer it
// reads whole, and a WebSocket (the server's hot-reload channel) joined byte for byte to the
// browser's connection.
#include <utility>  // Boost 1.74's Asio needs it first under C++23.

#include <cstdint>
#include <functional>
#include <string>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http.hpp>

#include "host/bridge/page_answer.hpp"

namespace quorbin::host::bridge {

using BrowserRequest = boost::beast::http::request<boost::beast::http::string_body>;

// Asks the development server on 127.0.0.1:`port` for `target` with the headers of the browser's
// `request`, always as a GET (the bridge answers a HEAD from it), under the server's own Host
// and without the bridge's cookie or a compression; `done` gets its answer on `executor`, or a
// 502 when the server does not answer.
void fetch_from_dev_server(const boost::asio::any_io_executor& executor, std::uint16_t port, BrowserRequest request,
                           std::string target, std::function<void(HttpAnswer)> done);

// Hands the browser's connection `client`, whose upgrade `request` has been read with
// `read_ahead` (the bytes that came after it), to the development server under the server's own
// Host and without the bridge's cookie, then carries bytes both ways until either side ends.
void tunnel_to_dev_server(boost::asio::ip::tcp::socket client, const BrowserRequest& request, std::string read_ahead,
                          std::uint16_t port);

}  // namespace quorbin::host::bridge
