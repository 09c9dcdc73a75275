// Windows: the lock is a file in the private folder opened without sharing, which Windows releases
// when the process ends however it ends; the listener is a named pipe whose name is made from the
// folder. The pipe is created as its first instance, so a pipe of that name that someone else
// already serves is refused, and each side checks that the other runs as the same user.
#include "host/single_instance.hpp"

#include <windows.h>

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "host/handover_wire.hpp"
#include "host/runtime/guard.hpp"
#include "host/single_instance_claim.hpp"
#include "host/runtime/thread.hpp"
#include "util/file_access.hpp"
#include "util/log.hpp"
#include "util/path_text.hpp"

namespace quorbin::host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSingleInstanceTarget = "quorbin_lib::host::single_instance";
constexpr std::wstring_view kLockName = L"instance.lock";

std::string system_message(DWORD code) { return fmt::format("Windows error {}", code); }

class Handle {
 public:
  explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Handle() {
    if (*this) ::CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

 private:
  HANDLE handle_;
};

// The pipe's name: the folder's path with its separators replaced, since a pipe's name may not
// contain a backslash.
std::wstring pipe_name(const fs::path& folder) {
  std::wstring name = folder.lexically_normal().wstring();
  for (wchar_t& c : name)
    if (c == L'\\' || c == L'/' || c == L':') c = L'-';
  return L"\\\\.\\pipe\\" + name;
}

// Whether the process runs as the user that runs this one.
bool runs_as_this_user(DWORD process_id) {
  auto user_of = [](HANDLE process) -> std::optional<std::string> {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
    Handle owned(token);
    char buffer[256];
    DWORD size = 0;
    if (!::GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size)) return std::nullopt;
    PSID sid = reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid;
    return std::string(static_cast<const char*>(sid), ::GetLengthSid(sid));
  };
  Handle other(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
  if (!other) return false;
  auto mine = user_of(::GetCurrentProcess());
  auto theirs = user_of(other.get());
  return mine && theirs && *mine == *theirs;
}

Result<std::optional<Handle>> try_lock(const fs::path& path) {
  Handle lock(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
  if (lock) return std::optional<Handle>(std::move(lock));
  DWORD error = ::GetLastError();
  if (error == ERROR_SHARING_VIOLATION) return std::optional<Handle>();
  return fail("cannot open instance lock {}: {}", util::path_to_utf8(path), system_message(error));
}

// Waits at most `timeout` for an overlapped read or write on `pipe` that `started` began, and
// cancels it when the time runs out. The byte count, or the system's error code.
std::expected<DWORD, DWORD> finish(HANDLE pipe, OVERLAPPED& overlapped, BOOL started,
                                   std::chrono::milliseconds timeout) {
  if (!started && ::GetLastError() != ERROR_IO_PENDING) return std::unexpected(::GetLastError());
  if (::WaitForSingleObject(overlapped.hEvent, DWORD(timeout.count())) != WAIT_OBJECT_0) {
    ::CancelIo(pipe);
    DWORD ignored = 0;
    ::GetOverlappedResult(pipe, &overlapped, &ignored, TRUE);
    return std::unexpected(DWORD(ERROR_TIMEOUT));
  }
  DWORD bytes = 0;
  if (!::GetOverlappedResult(pipe, &overlapped, &bytes, FALSE)) return std::unexpected(::GetLastError());
  return bytes;
}

// One message from the pipe, which is in message mode.
Result<std::string> read_message(HANDLE pipe, std::chrono::milliseconds timeout) {
  Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::string bytes;
  char buffer[4096];
  for (;;) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event.get();
    auto got = finish(pipe, overlapped, ::ReadFile(pipe, buffer, sizeof buffer, nullptr, &overlapped), timeout);
    DWORD count = got ? *got : overlapped.InternalHigh;
    if (!got && got.error() != ERROR_MORE_DATA) {
      if (got.error() == ERROR_TIMEOUT) return fail("the peer did not answer in time");
      return fail("receive failed: {}", system_message(got.error()));
    }
    if (bytes.size() + count > kMaxHandoverBytes) return fail("more than {} bytes received", kMaxHandoverBytes);
    bytes.append(buffer, count);
    if (got) return bytes;
  }
}

Result<> write_message(HANDLE pipe, std::string_view bytes, std::chrono::milliseconds timeout) {
  Handle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  OVERLAPPED overlapped{};
  overlapped.hEvent = event.get();
  auto sent = finish(pipe, overlapped, ::WriteFile(pipe, bytes.data(), DWORD(bytes.size()), nullptr, &overlapped),
                     timeout);
  if (!sent) return fail("send failed: {}", system_message(sent.error()));
  return {};
}

// True once the running instance has confirmed the hand-over; false when nobody serves the
// pipe (yet, or any more).
Result<bool> hand_over(const std::wstring& name, const Handover& handover, std::chrono::milliseconds timeout) {
  Handle pipe(::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_OVERLAPPED, nullptr));
  if (!pipe) {
    DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return false;
    if (error == ERROR_PIPE_BUSY) {
      ::WaitNamedPipeW(name.c_str(), DWORD(timeout.count()));
      return false;
    }
    return fail("cannot connect to the running instance: {}", system_message(error));
  }
  ULONG server = 0;
  if (!::GetNamedPipeServerProcessId(pipe.get(), &server) || !runs_as_this_user(server))
    return fail("the instance pipe is served by another user");
  DWORD mode = PIPE_READMODE_MESSAGE;
  ::SetNamedPipeHandleState(pipe.get(), &mode, nullptr, nullptr);
  if (!write_message(pipe.get(), encode_handover(handover), timeout)) return false;
  auto answer = read_message(pipe.get(), timeout);
  if (!answer) return false;  // it went away before reading: it is ending
  if (*answer != std::string_view(&kHandoverReceived, 1))
    return fail("the running instance answered the hand-over with an unknown byte");
  return true;
}

}  // namespace

struct SingleInstance::State {
  Handle lock;
  Handle stop;
  std::wstring pipe;
  HandoverCallback callback;
  std::chrono::milliseconds timeout;
  std::optional<runtime::Thread> thread;

  void listen_loop() {
    Handle connected(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    bool first = true;
    for (;;) {
      DWORD flags = PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
      Handle server(::CreateNamedPipeW(pipe.c_str(), flags,
                                       PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                       1, 4096, 4096, 0, nullptr));
      first = false;
      if (!server) {
        log::error(kSingleInstanceTarget, "single instance: cannot listen: {}", system_message(::GetLastError()));
        return;
      }
      OVERLAPPED overlapped{};
      overlapped.hEvent = connected.get();
      ::ResetEvent(connected.get());
      if (!::ConnectNamedPipe(server.get(), &overlapped)) {
        DWORD error = ::GetLastError();
        if (error == ERROR_IO_PENDING) {
          HANDLE waits[2] = {connected.get(), stop.get()};
          if (::WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
            ::CancelIo(server.get());
            return;
          }
        } else if (error != ERROR_PIPE_CONNECTED) {
          log::warn(kSingleInstanceTarget, "single instance: accept failed: {}", system_message(error));
          continue;
        }
      }
      serve(server.get());
      ::DisconnectNamedPipe(server.get());
    }
  }

  void serve(HANDLE connection) {
    ULONG client = 0;
    if (!::GetNamedPipeClientProcessId(connection, &client) || !runs_as_this_user(client)) {
      log::warn(kSingleInstanceTarget, "single instance: refused a connection from another user");
      return;
    }
    auto bytes = read_message(connection, timeout);
    auto handover = bytes ? decode_handover(*bytes) : std::unexpected(bytes.error());
    if (!handover) {
      log::warn(kSingleInstanceTarget, "single instance: bad hand-over: {}", handover.error().message);
      return;
    }
    (void)write_message(connection, std::string_view(&kHandoverReceived, 1), timeout);
    // Disconnecting throws away what the second start has not read yet: the answer is left
    // until it closes its end (or the time is up).
    (void)read_message(connection, timeout);
    (void)runtime::run_guarded("single-instance callback", [&] { callback(std::move(*handover)); });
  }
};

namespace {

Result<std::unique_ptr<SingleInstance>> become_first(Handle lock, const SingleInstanceOptions& options,
                                                     HandoverCallback callback) {
  Handle stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!stop) return fail("cannot create the listener's stop event: {}", system_message(::GetLastError()));
  auto state = std::make_unique<SingleInstance::State>(SingleInstance::State{
      .lock = std::move(lock),
      .stop = std::move(stop),
      .pipe = pipe_name(options.folder),
      .callback = std::move(callback),
      .timeout = options.answer_timeout,
      .thread = std::nullopt,
  });
  auto thread = runtime::start_thread({.name = "quorbin-instance", .stack_size = {}},
                                      [raw = state.get()] { raw->listen_loop(); });
  if (!thread) return std::unexpected(thread.error());
  state->thread = std::move(*thread);
  return std::make_unique<SingleInstance>(std::move(state));
}

}  // namespace

SingleInstance::SingleInstance(std::unique_ptr<State> state) : state_(std::move(state)) {}

SingleInstance::~SingleInstance() {
  // The listener ends first, while the lock is held, so that a start from now on waits for the
  // lock instead of queueing up on a pipe that is going away.
  ::SetEvent(state_->stop.get());
  state_->thread.reset();
}

fs::path default_instance_folder(std::string_view identifier) {
  return fs::temp_directory_path() / util::path_from_utf8(identifier);
}

Result<Claim> claim_single_instance(const SingleInstanceOptions& options, const Handover& self,
                                    HandoverCallback on_second_start) {
  if (auto made = util::create_folders(options.folder); !made)
    return fail("single instance: cannot create {}: {}", util::path_to_utf8(options.folder), made.error().message);
  const std::wstring pipe = pipe_name(options.folder);
  return claim_in_turns([&] { return try_lock(options.folder / kLockName); },
                        [&](Handle lock) { return become_first(std::move(lock), options, std::move(on_second_start)); },
                        [&] { return hand_over(pipe, self, options.answer_timeout); },
                        util::path_to_utf8(pipe));  // UTF-16, as a path is here
}

}  // namespace quorbin::host
