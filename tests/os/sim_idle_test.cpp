// Waiting until the program has caught up with the desktop: the control API's answer to a test
// that must not act before the program heard an earlier focus change.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "os/sim/desktop.hpp"
#include "os/win32.hpp"

namespace quorbin::os::sim {
namespace {

using namespace std::chrono_literals;

std::atomic<int> heard{0};
std::shared_future<void> callback_may_end;

void slow_on_event(HWINEVENTHOOK, DWORD, HWND, LONG, LONG, DWORD, DWORD) {
  callback_may_end.wait();
  ++heard;
}

// A thread of the program that listens for foreground changes and takes its messages until
// WM_QUIT.
class Listener {
 public:
  Listener() {
    std::promise<DWORD> started;
    auto id = started.get_future();
    thread_ = std::thread([&started] {
      SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, slow_on_event, 0, 0,
                      WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
      MSG msg;
      PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
      started.set_value(GetCurrentThreadId());
      while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    });
    id_ = id.get();
  }
  ~Listener() {
    PostThreadMessageW(id_, WM_QUIT, 0, 0);
    thread_.join();
  }

 private:
  std::thread thread_;
  DWORD id_ = 0;
};

class SimIdle : public ::testing::Test {
 protected:
  SimIdle() {
    callback_may_end = release_.get_future().share();
    heard = 0;
  }
  ~SimIdle() override {
    release_callbacks();
    desktop_.reset();
  }
  void release_callbacks() {
    if (!released_) release_.set_value();
    released_ = true;
  }

  Desktop desktop_;
  std::promise<void> release_;
  bool released_ = false;
};

TEST_F(SimIdle, WaitsUntilAFocusChangeHasReachedTheProgramsHook) {
  Listener listener;
  ASSERT_TRUE(desktop_.wait_until_program_idle(10s));
  App editor = desktop_.add_application({.image_name = "editor.exe"});
  desktop_.focus(editor);
  // The callback runs and is held: the program has not caught up.
  EXPECT_FALSE(desktop_.wait_until_program_idle(100ms));
  EXPECT_EQ(heard.load(), 0);
  release_callbacks();
  EXPECT_TRUE(desktop_.wait_until_program_idle(10s));
  EXPECT_GE(heard.load(), 1);
}

TEST_F(SimIdle, APostedMessageNotYetTakenKeepsTheProgramBusy) {
  release_callbacks();
  Listener listener;
  ASSERT_TRUE(desktop_.wait_until_program_idle(10s));
  // A thread that takes messages and is busy elsewhere, with a message waiting for it.
  std::promise<DWORD> posted;
  std::promise<void> go;
  std::thread busy([&posted, ready = go.get_future()]() mutable {
    PostThreadMessageW(GetCurrentThreadId(), WM_APP, 0, 0);
    posted.set_value(GetCurrentThreadId());
    ready.wait();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    }
  });
  DWORD busy_id = posted.get_future().get();
  EXPECT_FALSE(desktop_.wait_until_program_idle(100ms));
  go.set_value();
  // Back waiting for a message with none queued: caught up.
  EXPECT_TRUE(desktop_.wait_until_program_idle(10s));
  PostThreadMessageW(busy_id, WM_QUIT, 0, 0);
  busy.join();
}

}  // namespace
}  // namespace quorbin::os::sim
