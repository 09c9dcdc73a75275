// With the development server's proxy, one of the two files that include Beast: they are slow to
// compile.
#include <utility>  // Boost 1.74's Asio needs it first under C++23.

#include "host/bridge/server.hpp"

#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "host/bridge/admission.hpp"
#include "host/bridge/dev_server.hpp"
#include "host/bridge/dev_server_proxy.hpp"
#include "host/bridge/ipc_frames.hpp"
#include "host/bridge/lingering_stream.hpp"
#include "host/bridge/page_answer.hpp"
#include "host/bridge/reply_order.hpp"
#include "host/bridge/sim_channel.hpp"
#include "host/bridge/sim_frames.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::host::bridge {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = net::ip::tcp;
using Request = http::request<http::string_body>;
using Executor = net::any_io_executor;

constexpr std::string_view kServerTarget = "quorbin_lib::host::bridge";
constexpr std::size_t kMaxRequestBodyBytes = 64 * 1024;

std::string_view view(beast::string_view text) { return {text.data(), text.size()}; }

// Work handed to the network thread from other threads passes here, so that nothing is posted
// once the server has begun to stop. Responders that outlive the server keep it alive.
class Gate {
 public:
  template <class F>
  void post(const Executor& executor, F work) {
    std::lock_guard lock(mutex_);
    if (open_) net::post(executor, std::move(work));
  }
  void close() {
    std::lock_guard lock(mutex_);
    open_ = false;
  }

 private:
  std::mutex mutex_;  // guards open_; held only while posting
  bool open_ = true;
};

class IpcSession;

struct Shared {
  App app;
  std::string token;
  std::uint16_t port = 0;
  const EmbeddedAssetTable& assets;
  std::span<const EmbeddedAsset> desktop_page;
  // The port of the page's development server on 127.0.0.1, when the windows' pages come from it.
  std::optional<std::uint16_t> dev_server;
  std::shared_ptr<Gate> gate;
  SimChannel sim;
  // The page connections, detached from the application when the server stops. Network
  // thread only.
  std::vector<std::weak_ptr<IpcSession>> pages;
};

// One WebSocket connection: reads messages one at a time and writes what it is given in order.
// Network thread only.
class WsSession : public std::enable_shared_from_this<WsSession> {
 public:
  WsSession(tcp::socket socket, Shared& shared) : shared_(shared), ws_(std::move(socket)) {}
  virtual ~WsSession() = default;

  void run(Request request) {
    ws_.read_message_max(max_message_bytes());
    // Each message as one frame: the stream would otherwise cut it into frames of its 4 KB write
    // buffer, which a reply of megabytes (a paste's text) makes thousands of writes and frames.
    ws_.auto_fragment(false);
    ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
      if (ec) return;
      self->opened();
      self->read();
    });
  }

 protected:
  virtual void opened() {}
  virtual std::size_t max_message_bytes() const { return kMaxPageFrameBytes; }
  // `text` lives until the call returns.
  virtual void on_text(std::string_view text) = 0;
  // A binary message breaks the protocol, unless the channel takes them.
  virtual void on_binary(std::string_view) { close_for_breach("a binary frame"); }
  virtual void ended() {}

  Executor executor() { return ws_.get_executor(); }

  void send(std::string frame, bool binary = false) {
    out_.push_back({std::move(frame), binary});
    if (out_.size() == 1) write_front();
  }

  // The peer broke the protocol: this connection ends, nothing else does.
  void close_for_breach(std::string_view why) {
    log::warn(kServerTarget, "closing a connection: {}", why);
    end();
    ws_.async_close(websocket::close_code::policy_error, [self = shared_from_this()](beast::error_code) {});
  }

  Shared& shared_;

 private:
  void read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_read(ec); });
  }

  void on_read(beast::error_code ec) {
    if (ended_) return;
    if (ec) {
      // A frame over the limit fails here too; the stream has already sent its close (1009) and
      // read the rest of what the peer sent.
      if (ec == websocket::error::message_too_big) log::warn(kServerTarget, "closing a connection: a frame over the limit");
      return end();
    }
    // Read in place: a frame may be megabytes.
    const auto data = buffer_.data();
    const std::string_view message(static_cast<const char*>(data.data()), data.size());
    if (ws_.got_text()) on_text(message);
    else on_binary(message);
    buffer_.consume(buffer_.size());
    if (!ended_) read();
  }

  void write_front() {
    ws_.binary(out_.front().binary);
    ws_.async_write(net::buffer(out_.front().frame), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->out_.clear();
      self->out_.pop_front();
      if (!self->out_.empty()) self->write_front();
    });
  }

  void end() {
    if (ended_) return;
    ended_ = true;
    ended();
  }

  struct Outgoing {
    std::string frame;
    bool binary = false;
  };

  websocket::stream<LingeringStream> ws_;
  beast::flat_buffer buffer_;
  std::deque<Outgoing> out_;
  bool ended_ = false;
};

// A window's page: invokes in, replies and events out.
class IpcSession final : public WsSession, public PageConnection {
 public:
  IpcSession(tcp::socket socket, Shared& shared, std::string label)
      : WsSession(std::move(socket), shared), label_(std::move(label)) {}

  std::string_view label() const override { return label_; }

  // Any thread.
  void send_event(std::string_view event, std::string_view payload_json) override {
    shared_.gate->post(executor(), [self = self(), frame = event_frame(event, payload_json)]() mutable {
      self->send(std::move(frame));
    });
  }

 private:
  std::shared_ptr<IpcSession> self() { return std::static_pointer_cast<IpcSession>(shared_from_this()); }

  void opened() override {
    std::erase_if(shared_.pages, [](const auto& page) { return page.expired(); });
    shared_.pages.push_back(self());
    shared_.app.pages().attach(self());
  }

  void ended() override { shared_.app.pages().detach(this); }

  void on_text(std::string_view text) override {
    auto frame = parse_page_frame(text);
    const auto ticket = order_.take_ticket();
    if (!frame) {
      // The page learns what was wrong, in its place among the replies, and keeps its connection.
      log::warn(kServerTarget, "refusing a page's frame: {}", frame.error().message);
      return answered(ticket, refusal_frame(text, frame.error().message));
    }
    Responder responder([weak = std::weak_ptr(self()), gate = shared_.gate, executor = executor(), ticket,
                         id = frame->id](Reply reply) {
      auto answer = reply.ok ? resolve_frame(id, reply.json) : reject_frame(id, reply.json);
      gate->post(executor, [weak, ticket, answer = std::move(answer)]() mutable {
        // A reply for a connection that is gone is dropped.
        if (auto session = weak.lock()) session->answered(ticket, std::move(answer));
      });
    });
    shared_.app.deliver_invoke(Invoke{std::move(frame->cmd), std::move(frame->args_json), false, label_, std::move(responder)});
  }

  void answered(std::uint64_t ticket, std::string frame) {
    for (auto& due : order_.answered(ticket, std::move(frame))) send(std::move(due));
  }

  std::string label_;
  ReplyOrder order_;
};

// The simulation's control channel; requests are answered on the network thread, in order. The
// screen's stream reaches it from the watch's thread through the strand.
class SimSession final : public WsSession {
 public:
  using WsSession::WsSession;

 private:
  void opened() override {
    connection_.id = shared_.sim.next_connection_id();
    connection_.send = [weak = std::weak_ptr(shared_from_this()), gate = shared_.gate, executor = executor()](std::string frame) {
      gate->post(executor, [weak, frame = std::move(frame)]() mutable {
        if (auto session = weak.lock()) std::static_pointer_cast<SimSession>(session)->send(std::move(frame));
      });
    };
  }

  void ended() override { shared_.sim.ended(connection_); }

  std::size_t max_message_bytes() const override { return kMaxSimMessageBytes; }
  void on_text(std::string_view text) override { send(shared_.sim.handle(text, connection_)); }
  void on_binary(std::string_view message) override { send(shared_.sim.handle_binary(message, connection_), true); }

  SimConnection connection_;
};

// One HTTP connection: requests one after another until it closes or upgrades.
class HttpSession final : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(tcp::socket socket, Shared& shared) : stream_(std::move(socket)), shared_(shared) {}

  void read() {
    parser_.emplace();
    parser_->body_limit(kMaxRequestBodyBytes);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_read(ec); });
  }

 private:
  void on_read(beast::error_code ec) {
    if (ec) return shut();
    Request request = parser_->release();
    auto origin = request.find(http::field::origin);
    RequestFacts facts{view(request.target()), view(request[http::field::host]),
                       origin == request.end() ? std::nullopt : std::optional(view(origin->value())),
                       view(request[http::field::cookie]), websocket::is_upgrade(request)};
    if (!admitted(facts, shared_.token, shared_.port)) return respond(empty(request, http::status::forbidden), true);
    if (facts.upgrade) return upgrade(std::move(request));
    if (request.method() != http::verb::get && request.method() != http::verb::head)
      return respond(empty(request, http::status::method_not_allowed), false);
    if (shared_.dev_server && !answered_by_bridge(path_of(facts.target), !shared_.desktop_page.empty()))
      return from_dev_server(std::move(request));
    respond(from_answer(request, answer_get(shared_.assets, shared_.desktop_page, facts.target, shared_.token, web_view_settings_of(shared_.app))),
            false);
  }

  void upgrade(Request request) {
    const std::string target(view(request.target()));
    const std::string_view path = path_of(target);
    std::shared_ptr<WsSession> session;
    if (auto label = query_param(target, "label"); path == "/ipc" && label && !label->empty())
      session = std::make_shared<IpcSession>(stream_.release_socket(), shared_, std::string(*label));
    else if (path == "/sim")
      session = std::make_shared<SimSession>(stream_.release_socket(), shared_);
    else if (path != "/ipc" && shared_.dev_server)
      return tunnel_to_dev_server(stream_.release_socket(), request, beast::buffers_to_string(buffer_.data()), *shared_.dev_server);
    if (!session) return respond(empty(request, http::status::not_found), true);
    session->run(std::move(request));
  }

  // A window's page goes to the development server as the file it names, and comes back told its
  // label like the embedded one; every other path goes as it is.
  void from_dev_server(Request request) {
    const std::string target(view(request.target()));
    const std::string_view path = path_of(target);
    const auto window = window_path(path);
    std::string label = window ? std::string(window->label) : std::string();
    std::string upstream = window ? window->file + target.substr(path.size()) : target;
    fetch_from_dev_server(stream_.get_executor(), *shared_.dev_server, request, std::move(upstream),
                          [self = shared_from_this(), request, label = std::move(label)](HttpAnswer answer) {
                            auto& shared = self->shared_;
                            if (!label.empty() && answer.status == 200 && answer.content_type.starts_with("text/html"))
                              answer.body = with_window_globals(answer.body, label, web_view_settings_of(shared.app),
                                                                !shared.desktop_page.empty());
                            self->respond(from_answer(request, std::move(answer)), false);
                          });
  }

  static http::response<http::string_body> empty(const Request& request, http::status status) {
    http::response<http::string_body> response{status, request.version()};
    response.content_length(0);
    return response;
  }

  static http::response<http::string_body> from_answer(const Request& request, HttpAnswer answer) {
    http::response<http::string_body> response{static_cast<http::status>(answer.status), request.version()};
    if (!answer.content_type.empty()) response.set(http::field::content_type, answer.content_type);
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    response.keep_alive(request.keep_alive());
    if (request.method() == http::verb::head) {
      response.content_length(answer.body.size());
    } else {
      response.body() = std::move(answer.body);
      response.prepare_payload();
    }
    return response;
  }

  void respond(http::response<http::string_body> response, bool close) {
    if (close) response.keep_alive(false);
    auto message = std::make_shared<http::response<http::string_body>>(std::move(response));
    http::async_write(stream_, *message, [self = shared_from_this(), message](beast::error_code ec, std::size_t) {
      if (ec || !message->keep_alive()) return self->shut();
      self->read();
    });
  }

  void shut() {
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  Shared& shared_;
};

class BeastServer final : public Server {
 public:
  BeastServer(App app, const EmbeddedAssetTable& assets, std::span<const EmbeddedAsset> desktop_page, std::string token,
              std::optional<std::uint16_t> dev_server)
      : shared_{app, std::move(token), 0, assets, desktop_page, dev_server, std::make_shared<Gate>(), SimChannel(std::move(app)), {}},
        acceptor_(io_) {}

  ~BeastServer() override {
    shared_.gate->close();
    io_.stop();
    if (thread_.joinable()) thread_.join();
    for (const auto& page : shared_.pages)
      if (auto session = page.lock()) shared_.app.pages().detach(session.get());
  }

  Result<> listen(std::uint16_t port) {
    beast::error_code ec;
    const tcp::endpoint endpoint(net::ip::make_address_v4("127.0.0.1"), port);
    if (acceptor_.open(endpoint.protocol(), ec); ec) return fail("cannot open the bridge's socket: {}", ec.message());
    if (acceptor_.set_option(net::socket_base::reuse_address(true), ec); ec)
      return fail("cannot set up the bridge's socket: {}", ec.message());
    if (acceptor_.bind(endpoint, ec); ec) return fail("cannot listen on 127.0.0.1:{}: {}", port, ec.message());
    if (acceptor_.listen(net::socket_base::max_listen_connections, ec); ec)
      return fail("cannot listen on 127.0.0.1:{}: {}", port, ec.message());
    shared_.port = acceptor_.local_endpoint().port();
    accept();
    thread_ = std::thread([this] {
      // A crash inside one handler ends that handler only; the server keeps serving.
      while (!contain_crash([this] { io_.run(); })) {
      }
    });
    return {};
  }

  std::uint16_t port() const override { return shared_.port; }

 private:
  void accept() {
    acceptor_.async_accept(net::make_strand(io_), [this](beast::error_code ec, tcp::socket socket) {
      if (ec == net::error::operation_aborted) return;
      if (!ec) std::make_shared<HttpSession>(std::move(socket), shared_)->read();
      accept();
    });
  }

  // Declared first, so that it is destroyed last: the sessions it still holds use it.
  net::io_context io_{1};
  Shared shared_;
  tcp::acceptor acceptor_;
  std::thread thread_;
};

}  // namespace

Result<std::unique_ptr<Server>> Server::start(App app, std::uint16_t port, std::string token,
                                              std::span<const EmbeddedAsset> desktop_page) {
  if (app.context().assets == nullptr) return fail("the application context has no embedded assets");
  const EmbeddedAssetTable& assets = *app.context().assets;
  auto dev_server = dev_server_from_environment();
  if (!dev_server) return std::unexpected(dev_server.error());
  auto server = std::make_unique<BeastServer>(std::move(app), assets, desktop_page, std::move(token), *dev_server);
  if (auto listening = server->listen(port); !listening) return std::unexpected(listening.error());
  if (*dev_server)
    log::info(kServerTarget, "the windows' pages come from the development server at http://127.0.0.1:{}", **dev_server);
  return server;
}

}  // namespace quorbin::host::bridge
