#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>

#include "host/second_start.hpp"
#include "host/single_instance.hpp"
#include "util/clock.hpp"
#include "util/crash.hpp"
#include "util/log.hpp"

namespace quorbin::host {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "quorbin-instance-XXXXXX").string();
    EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Collects the hand-overs that the first instance's callback receives on its listener thread.
class Received {
 public:
  HandoverCallback callback() {
    return [this](Handover handover) {
      std::lock_guard lock(mutex_);
      all_.push_back(std::move(handover));
      if (all_.size() == 1) first_.set_value();
    };
  }
  // Waits for the first hand-over and answers every one received so far.
  std::vector<Handover> after_first() {
    EXPECT_EQ(first_future_.wait_for(60s), std::future_status::ready);
    std::lock_guard lock(mutex_);
    return all_;
  }

 private:
  std::mutex mutex_;
  std::vector<Handover> all_;
  std::promise<void> first_;
  std::future<void> first_future_ = first_.get_future();
};

mode_t mode_of(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

sockaddr_un address_of(const fs::path& socket) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socket.native().copy(address.sun_path, sizeof address.sun_path - 1);
  return address;
}

int raw_connect(const fs::path& socket) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  auto address = address_of(socket);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  return fd;
}

// A socket file at `path` that no instance of ours made; answers its descriptor.
int raw_bind(const fs::path& path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  auto address = address_of(path);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return fd;
}

// Holds the lock file the way a running first instance does; answers its descriptor.
int hold_lock(const fs::path& folder) {
  EXPECT_EQ(::mkdir(folder.c_str(), 0700), 0);
  int fd = ::open((folder / "instance.lock").c_str(), O_RDWR | O_CREAT, 0600);
  EXPECT_EQ(::flock(fd, LOCK_EX), 0);
  return fd;
}

std::vector<std::string> own_arguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> arguments;
  for (std::size_t start = 0; start < all.size();) {
    auto end = all.find('\0', start);
    arguments.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

// A fresh instance folder, the first instance started in it, and what that instance receives.
struct InstanceFolder {
  void start_first(HandoverCallback callback = {}) {
    auto claim = claim_single_instance(options, Handover{{"quorbin"}, "/"}, callback ? callback : received.callback());
    ASSERT_TRUE(claim) << claim.error().message;
    ASSERT_FALSE(claim->handed_over());
    first = std::move(claim->instance);
  }
  // A later start in this process, which must hand over.
  void start_later(const Handover& handover) {
    auto claim = claim_single_instance(options, handover, [](Handover) { ADD_FAILURE() << "not the first"; });
    ASSERT_TRUE(claim) << claim.error().message;
    EXPECT_TRUE(claim->handed_over());
  }
  fs::path socket() const { return options.folder / "instance.sock"; }

  TempFolder temp;
  SingleInstanceOptions options{.folder = temp.path() / "instance"};
  Received received;
  std::unique_ptr<SingleInstance> first;
};

class SingleInstanceTest : public ::testing::Test, protected InstanceFolder {};

TEST(SingleInstance, ASecondProcessHandsOverItsArgumentsAndWorkingFolderAndExitsZero) {
  if (const char* folder = std::getenv(kSecondStartFolder)) {
    // This process is the second start: on success it ends here, with exit code 0.
    Handover self{own_arguments(), fs::current_path().string()};
    auto started = start_single_instance({.folder = folder}, self, [](Handover) {});
    FAIL() << (started ? "became the first instance" : started.error().message);
  }
  InstanceFolder instance;
  instance.start_first();
  auto working = instance.temp.path() / "work folder";
  fs::create_directory(working);
  auto arguments = current_test_only({"--open", "two words"});
  EXPECT_EQ(run_second_start(arguments, instance.options.folder, working), 0);
  EXPECT_EQ(instance.received.after_first(), (std::vector<Handover>{{arguments, working.string()}}));
}

TEST_F(SingleInstanceTest, TheFirstStartListensAndALaterStartHandsOverToIt) {
  start_first();
  Handover later{{"quorbin", "--flag", ""}, "/home/someone"};
  start_later(later);
  EXPECT_EQ(received.after_first(), std::vector<Handover>{later});
}

TEST_F(SingleInstanceTest, TheFolderIsCreatedPrivateAndSoAreTheLockAndTheSocket) {
  start_first();
  EXPECT_EQ(mode_of(options.folder), 0700u);
  EXPECT_EQ(mode_of(options.folder / "instance.lock") & 077, 0u);
  EXPECT_EQ(mode_of(socket()), 0600u);
}

TEST_F(SingleInstanceTest, OnceTheFirstInstanceHasEndedTheNextStartIsTheFirstAgain) {
  Received earlier;
  start_first(earlier.callback());
  first.reset();
  EXPECT_FALSE(fs::exists(socket()));

  start_first();
  Handover later{{"quorbin"}, "/tmp"};
  start_later(later);
  EXPECT_EQ(received.after_first(), std::vector<Handover>{later});
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedInstanceIsReplaced) {
  ASSERT_EQ(::mkdir(options.folder.c_str(), 0700), 0);
  ::close(raw_bind(socket()));  // the file stays, nobody listens
  start_first();
  Handover later{{"quorbin", "x"}, "/"};
  start_later(later);
  EXPECT_EQ(received.after_first(), std::vector<Handover>{later});
}

TEST_F(SingleInstanceTest, ACrashingCallbackDoesNotStopTheListener) {
  auto deliver = received.callback();
  int calls = 0;
  log::Capture capture;
  start_first([&](Handover handover) {
    if (++calls == 1) crash("callback broke");
    deliver(std::move(handover));
  });
  Handover later{{"quorbin", "2"}, "/"};
  start_later(Handover{{"quorbin", "1"}, "/"});
  start_later(later);
  EXPECT_EQ(received.after_first(), std::vector<Handover>{later});
  EXPECT_TRUE(capture.has(log::Level::Error, "single-instance callback ended by a crash: callback broke"));
}

TEST_F(SingleInstanceTest, AMalformedHandOverIsRefusedAndTheListenerGoesOn) {
  log::Capture capture;
  start_first();
  int fd = raw_connect(socket());
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "garbage", 7), 7);
  ::shutdown(fd, SHUT_WR);
  char answer;
  EXPECT_EQ(::read(fd, &answer, 1), 0);  // closed without confirming
  ::close(fd);
  EXPECT_TRUE(capture.has(log::Level::Warn, "single instance: bad hand-over: not a hand-over"));

  Handover later{{"quorbin"}, "/"};
  start_later(later);
  EXPECT_EQ(received.after_first(), std::vector<Handover>{later});
}

TEST_F(SingleInstanceTest, WhileTheLockIsHeldAndNobodyAnswersTheStartRetriesOnTheClockAndFails) {
  util::ManualClock manual;
  util::ScopedClock use(manual);
  int held = hold_lock(options.folder);  // a first instance that has not started listening yet
  auto claim = claim_single_instance(options, Handover{}, [](Handover) {});
  ::close(held);
  ASSERT_FALSE(claim);
  EXPECT_EQ(claim.error().message,
            fmt::format("single instance: no running instance answered at {}", socket().string()));
  EXPECT_GT(manual.now_steady(), util::SteadyTime{});  // it waited, on the clock seam
}

TEST_F(SingleInstanceTest, ARunningInstanceThatNeverConfirmsFailsTheStart) {
  options.answer_timeout = 20ms;
  int held = hold_lock(options.folder);
  int mute = raw_bind(socket());
  ASSERT_EQ(::chmod(socket().c_str(), 0600), 0);
  ASSERT_EQ(::listen(mute, 1), 0);  // connections queue up, nobody reads them
  auto claim = claim_single_instance(options, Handover{}, [](Handover) {});
  ::close(mute);
  ::close(held);
  ASSERT_FALSE(claim);
  EXPECT_EQ(claim.error().message,
            "single instance: the running instance did not confirm the hand-over in time");
}

TEST_F(SingleInstanceTest, AnInstanceEndingDuringTheHandOverLeavesTheStartToBecomeTheFirst) {
  util::ManualClock manual;  // the start's pauses between attempts pass at once
  util::ScopedClock use(manual);
  int held = hold_lock(options.folder);
  int ending = raw_bind(socket());
  ASSERT_EQ(::chmod(socket().c_str(), 0600), 0);
  ASSERT_EQ(::listen(ending, 1), 0);
  std::thread instance([&] {
    int connection = ::accept(ending, nullptr, nullptr);
    // It ends as a first instance does: socket gone, lock free, and only then the connection.
    ::unlink(socket().c_str());
    ::close(ending);
    ::close(held);
    ::close(connection);
  });
  Received own;
  auto claim = claim_single_instance(options, Handover{}, own.callback());
  instance.join();
  ASSERT_TRUE(claim) << claim.error().message;
  EXPECT_FALSE(claim->handed_over());
  first = std::move(claim->instance);
  Handover later{{"quorbin"}, "/"};
  start_later(later);
  EXPECT_EQ(own.after_first(), std::vector<Handover>{later});
}

struct UnsafeCase {
  const char* name;
  bool needs_root;  // only root can give files to another user
  std::function<void(const fs::path& folder)> make_unsafe;
  const char* error;   // {} is the unsafe path
  const char* unsafe;  // that path, relative to the folder ("" for the folder itself)
};

void PrintTo(const UnsafeCase& c, std::ostream* out) { *out << c.name; }

class UnsafeFolder : public SingleInstanceTest, public ::testing::WithParamInterface<UnsafeCase> {};

TEST_P(UnsafeFolder, IsRefusedByALaterStart) {
  if (GetParam().needs_root && ::geteuid() != 0) GTEST_SKIP() << "needs root to give files to another user";
  start_first([](Handover) { ADD_FAILURE() << "nothing reaches the first instance"; });
  GetParam().make_unsafe(options.folder);

  auto later = claim_single_instance(options, Handover{}, [](Handover) {});
  ASSERT_FALSE(later);
  auto unsafe = std::string_view(GetParam().unsafe).empty() ? options.folder : options.folder / GetParam().unsafe;
  EXPECT_EQ(later.error().message, fmt::format(fmt::runtime(GetParam().error), unsafe.string()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsafeFolder,
    ::testing::Values(
        UnsafeCase{"FolderWritableByOthers", false, [](const fs::path& f) { ::chmod(f.c_str(), 0777); },
                   "single instance: instance folder {} is writable by other users", ""},
        UnsafeCase{"FolderWritableByGroup", false, [](const fs::path& f) { ::chmod(f.c_str(), 0770); },
                   "single instance: instance folder {} is writable by other users", ""},
        UnsafeCase{"FolderOfAnotherUser", true, [](const fs::path& f) { (void)!::chown(f.c_str(), kNobody, kNobody); },
                   "single instance: instance folder {} belongs to uid 65534", ""},
        UnsafeCase{"FolderIsALink",
                   false,
                   [](const fs::path& f) {
                     fs::rename(f, f.string() + "-real");
                     fs::create_directory_symlink(f.string() + "-real", f);
                   },
                   "single instance: instance folder {} is not a folder", ""},
        UnsafeCase{"SocketWritableByOthers", false,
                   [](const fs::path& f) { ::chmod((f / "instance.sock").c_str(), 0666); },
                   "single instance: instance socket {} is writable by other users", "instance.sock"},
        UnsafeCase{"SocketOfAnotherUser", true,
                   [](const fs::path& f) { (void)!::lchown((f / "instance.sock").c_str(), kNobody, kNobody); },
                   "single instance: instance socket {} belongs to uid 65534", "instance.sock"},
        UnsafeCase{"LockOfAnotherUser", true,
                   [](const fs::path& f) { (void)!::chown((f / "instance.lock").c_str(), kNobody, kNobody); },
                   "single instance: instance lock {} belongs to uid 65534", "instance.lock"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SingleInstanceTest, AConnectionFromAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
  log::Capture capture;
  start_first();
  // Let the other user reach the socket at all, so that only the peer check stands in the way.
  ASSERT_EQ(::chmod(temp.path().c_str(), 0711), 0);
  ASSERT_EQ(::chmod(options.folder.c_str(), 0711), 0);
  ASSERT_EQ(::chmod(socket().c_str(), 0666), 0);
  auto path = socket();

  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {  // only async-signal-safe calls from here on
    if (::setuid(kNobody) != 0) ::_exit(2);
    int fd = raw_connect(path);
    if (fd < 0) ::_exit(3);
    char answer;
    ::_exit(::read(fd, &answer, 1) == 0 ? 0 : 4);  // closed at once, nothing confirmed
  }
  EXPECT_EQ(wait_for_exit(child), 0);
  EXPECT_TRUE(capture.has(log::Level::Warn, "single instance: refused a connection from uid 65534"));

  ASSERT_EQ(::chmod(socket().c_str(), 0600), 0);
  ASSERT_EQ(::chmod(options.folder.c_str(), 0700), 0);
  Handover later{{"quorbin"}, "/"};
  start_later(later);
  EXPECT_EQ(received.after_first(), std::vector<Handover>{later});  // the refused one never arrived
}

TEST(SingleInstance, TheDefaultFolderIsTheSessionsRuntimeFolderOrAPerUserOneInTemp) {
  ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
  EXPECT_EQ(default_instance_folder("com.quorbin.app"), fs::path("/run/user/1000/com.quorbin.app"));
  ::setenv("XDG_RUNTIME_DIR", "relative", 1);
  auto fallback = fs::temp_directory_path() / fmt::format("com.quorbin.app-{}", ::geteuid());
  EXPECT_EQ(default_instance_folder("com.quorbin.app"), fallback);
  ::unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(default_instance_folder("com.quorbin.app"), fallback);
}

}  // namespace
}  // namespace quorbin::host
