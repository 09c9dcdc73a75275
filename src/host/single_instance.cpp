#include "host/single_instance.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

#include "host/handover_wire.hpp"
#include "host/runtime/guard.hpp"
#include "host/single_instance_claim.hpp"
#include "host/runtime/thread.hpp"
#include "util/environment.hpp"
#include "util/log.hpp"
#include "util/path_text.hpp"

namespace quorbin::host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSingleInstanceTarget = "quorbin_lib::host::single_instance";
constexpr std::string_view kLockName = "instance.lock";
constexpr std::string_view kSocketName = "instance.sock";

std::string system_message(int code) { return std::error_code(code, std::generic_category()).message(); }

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

Result<> check_owned_privately(const struct stat& info, std::string_view kind, const fs::path& path) {
  if (info.st_uid != ::geteuid()) return fail("{} {} belongs to uid {}", kind, util::path_to_utf8(path), info.st_uid);
  if (info.st_mode & (S_IWGRP | S_IWOTH)) return fail("{} {} is writable by other users", kind, util::path_to_utf8(path));
  return {};
}

Result<> ensure_private_folder(const fs::path& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    return fail("cannot create instance folder {}: {}", util::path_to_utf8(folder), system_message(errno));
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0)
    return fail("cannot inspect instance folder {}: {}", util::path_to_utf8(folder), system_message(errno));
  if (!S_ISDIR(info.st_mode)) return fail("instance folder {} is not a folder", util::path_to_utf8(folder));
  return check_owned_privately(info, "instance folder", folder);
}

// The lock file's descriptor when this process now holds the lock, nothing when another does.
Result<std::optional<Fd>> try_lock(const fs::path& path) {
  Fd lock(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!lock) return fail("cannot open instance lock {}: {}", util::path_to_utf8(path), system_message(errno));
  struct stat info {};
  if (::fstat(lock.get(), &info) != 0)
    return fail("cannot inspect instance lock {}: {}", util::path_to_utf8(path), system_message(errno));
  if (auto safe = check_owned_privately(info, "instance lock", path); !safe) return std::unexpected(safe.error());
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) == 0) return std::optional<Fd>(std::move(lock));
  if (errno == EWOULDBLOCK) return std::optional<Fd>();
  return fail("cannot lock {}: {}", util::path_to_utf8(path), system_message(errno));
}

Result<sockaddr_un> socket_address(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string& text = path.native();
  if (text.size() >= sizeof address.sun_path) return fail("instance socket path is too long: {}", text);
  text.copy(address.sun_path, text.size());
  return address;
}

Result<Fd> new_socket() {
  Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket) return fail("cannot create a local socket: {}", system_message(errno));
  return socket;
}

Result<Fd> listen_on(const fs::path& path) {
  auto address = socket_address(path);
  if (!address) return std::unexpected(address.error());
  auto listener = new_socket();
  if (!listener) return listener;
  // Only a crashed instance leaves a socket behind: the lock is ours, so nobody else serves it.
  ::unlink(path.c_str());
  if (::bind(listener->get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
    return fail("cannot bind {}: {}", util::path_to_utf8(path), system_message(errno));
  if (::chmod(path.c_str(), 0600) != 0 || ::listen(listener->get(), 8) != 0)
    return fail("cannot listen on {}: {}", util::path_to_utf8(path), system_message(errno));
  return listener;
}

void set_timeouts(int fd, std::chrono::milliseconds timeout) {
  timeval value{.tv_sec = timeout.count() / 1000, .tv_usec = (timeout.count() % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof value);
}

Result<uid_t> peer_uid(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
    return fail("cannot identify the peer: {}", system_message(errno));
  return credentials.uid;
}

// 0 once every byte is sent, else the system's error code.
int send_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    auto sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent < 0) return errno;
    bytes.remove_prefix(std::size_t(sent));
  }
  return 0;
}

// Everything the peer sends until it closes its side, up to `limit` bytes.
Result<std::string> receive_all(int fd, std::size_t limit) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    auto got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return fail("the peer did not answer in time");
    if (got < 0) return fail("receive failed: {}", system_message(errno));
    if (got == 0) return bytes;
    if (bytes.size() + std::size_t(got) > limit) return fail("more than {} bytes received", limit);
    bytes.append(buffer, std::size_t(got));
  }
}

// The confirmation of the running instance: true once it has the hand-over, false when it went
// away before reading it (it is ending, and the lock is about to be free).
Result<bool> await_confirmation(int fd) {
  for (;;) {
    char answer = 0;
    auto got = ::recv(fd, &answer, 1, 0);
    if (got == 1) {
      if (answer == kHandoverReceived) return true;
      return fail("the running instance answered the hand-over with an unknown byte");
    }
    if (got == 0 || errno == ECONNRESET) return false;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return fail("the running instance did not confirm the hand-over in time");
    return fail("no confirmation of the hand-over: {}", system_message(errno));
  }
}

// True once the running instance has confirmed the hand-over; false when nobody serves the
// socket (yet, or any more).
Result<bool> hand_over(const fs::path& path, const Handover& handover, std::chrono::milliseconds timeout) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return false;
    return fail("cannot inspect instance socket {}: {}", util::path_to_utf8(path), system_message(errno));
  }
  if (!S_ISSOCK(info.st_mode)) return fail("instance socket {} is not a socket", util::path_to_utf8(path));
  if (auto safe = check_owned_privately(info, "instance socket", path); !safe) return std::unexpected(safe.error());

  auto address = socket_address(path);
  if (!address) return std::unexpected(address.error());
  auto socket = new_socket();
  if (!socket) return std::unexpected(socket.error());
  if (::connect(socket->get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
    if (errno == ECONNREFUSED || errno == ENOENT) return false;
    return fail("cannot connect to {}: {}", util::path_to_utf8(path), system_message(errno));
  }
  auto server = peer_uid(socket->get());
  if (!server) return std::unexpected(server.error());
  if (*server != ::geteuid()) return fail("instance socket {} is served by uid {}", util::path_to_utf8(path), *server);

  set_timeouts(socket->get(), timeout);
  if (int error = send_all(socket->get(), encode_handover(handover)); error != 0) {
    if (error == EPIPE || error == ECONNRESET) return false;
    return fail("cannot send the hand-over: {}", system_message(error));
  }
  ::shutdown(socket->get(), SHUT_WR);
  return await_confirmation(socket->get());
}

}  // namespace

struct SingleInstance::State {
  Fd lock;
  Fd listener;
  Fd wake;
  fs::path socket;
  HandoverCallback callback;
  std::chrono::milliseconds timeout;
  std::optional<runtime::Thread> thread;

  void listen_loop() {
    for (;;) {
      pollfd waits[2] = {{.fd = listener.get(), .events = POLLIN, .revents = 0},
                         {.fd = wake.get(), .events = POLLIN, .revents = 0}};
      if (::poll(waits, 2, -1) < 0) {
        if (errno == EINTR) continue;
        log::error(kSingleInstanceTarget, "single instance: listener stopped: {}", system_message(errno));
        return;
      }
      if (waits[1].revents) return;
      if (waits[0].revents & POLLIN) serve(Fd(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC)));
    }
  }

  void serve(Fd connection) {
    if (!connection) {
      log::warn(kSingleInstanceTarget, "single instance: accept failed: {}", system_message(errno));
      return;
    }
    auto peer = peer_uid(connection.get());
    if (!peer) {
      log::warn(kSingleInstanceTarget, "single instance: {}", peer.error().message);
      return;
    }
    if (*peer != ::geteuid()) {
      log::warn(kSingleInstanceTarget, "single instance: refused a connection from uid {}", *peer);
      return;
    }
    set_timeouts(connection.get(), timeout);
    auto bytes = receive_all(connection.get(), kMaxHandoverBytes);
    auto handover = bytes ? decode_handover(*bytes) : std::unexpected(bytes.error());
    if (!handover) {
      log::warn(kSingleInstanceTarget, "single instance: bad hand-over: {}", handover.error().message);
      return;
    }
    (void)send_all(connection.get(), std::string_view(&kHandoverReceived, 1));
    connection = Fd();  // the second start may end now
    (void)runtime::run_guarded("single-instance callback", [&] { callback(std::move(*handover)); });
  }
};

namespace {

Result<std::unique_ptr<SingleInstance>> become_first(Fd lock, const SingleInstanceOptions& options,
                                                     HandoverCallback callback) {
  auto socket = options.folder / kSocketName;
  auto listener = listen_on(socket);
  if (!listener) return std::unexpected(listener.error());
  Fd wake(::eventfd(0, EFD_CLOEXEC));
  if (!wake) return fail("cannot create the listener's wake-up: {}", system_message(errno));
  auto state = std::make_unique<SingleInstance::State>(SingleInstance::State{
      .lock = std::move(lock),
      .listener = std::move(*listener),
      .wake = std::move(wake),
      .socket = socket,
      .callback = std::move(callback),
      .timeout = options.answer_timeout,
      .thread = std::nullopt,
  });
  auto thread = runtime::start_thread({.name = "quorbin-instance", .stack_size = {}},
                                      [raw = state.get()] { raw->listen_loop(); });
  if (!thread) {
    ::unlink(socket.c_str());
    return std::unexpected(thread.error());
  }
  state->thread = std::move(*thread);
  return std::make_unique<SingleInstance>(std::move(state));
}

}  // namespace

SingleInstance::SingleInstance(std::unique_ptr<State> state) : state_(std::move(state)) {}

SingleInstance::~SingleInstance() {
  // Removed first, so that a start from now on waits for the lock instead of queueing up on a
  // listener that is going away; and while the lock is held, so that it never removes the socket
  // of the next first instance.
  ::unlink(state_->socket.c_str());
  std::uint64_t one = 1;
  (void)!::write(state_->wake.get(), &one, sizeof one);
  state_->thread.reset();
}

fs::path default_instance_folder(std::string_view identifier) {
  const auto runtime_dir = util::environment_variable("XDG_RUNTIME_DIR");
  const fs::path folder = util::path_from_utf8(runtime_dir.value_or(""));
  if (folder.is_absolute()) return folder / util::path_from_utf8(identifier);
  return fs::temp_directory_path() / util::path_from_utf8(fmt::format("{}-{}", identifier, ::geteuid()));
}

Result<Claim> claim_single_instance(const SingleInstanceOptions& options, const Handover& self,
                                    HandoverCallback on_second_start) {
  if (auto folder = ensure_private_folder(options.folder); !folder)
    return std::unexpected(folder.error().prefixed("single instance"));
  const auto socket = options.folder / kSocketName;
  return claim_in_turns([&] { return try_lock(options.folder / kLockName); },
                        [&](Fd lock) { return become_first(std::move(lock), options, std::move(on_second_start)); },
                        [&] { return hand_over(socket, self, options.answer_timeout); }, util::path_to_utf8(socket));
}

}  // namespace quorbin::host
