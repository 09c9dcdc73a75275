// The foreground lock and WinEvent hooks across processes, which a single test process cannot
// show on Windows: the control API provides the other programs.
#include <gtest/gtest.h>

#include <vector>

#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

class SimForeground : public ::testing::Test {
 protected:
  void SetUp() override {
    own_ = os::testing::make_window(WS_POPUP | WS_VISIBLE);
    app_ = desktop_.add_application();
  }
  void TearDown() override {
    desktop_.reset();
    DestroyWindow(own_);
  }
  Desktop desktop_;
  HWND own_ = nullptr;
  App app_;
};

TEST_F(SimForeground, AnotherProgramInFrontRefusesTheChange) {
  ASSERT_EQ(GetForegroundWindow(), app_.hwnd);
  EXPECT_FALSE(SetForegroundWindow(own_));
  EXPECT_EQ(GetForegroundWindow(), app_.hwnd);
}

TEST_F(SimForeground, TheProgramsOwnLastInputAllowsTheChange) {
  keybd_event(VK_MENU, 0, 0, 0);
  keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
  EXPECT_TRUE(SetForegroundWindow(own_));
  EXPECT_EQ(GetForegroundWindow(), own_);
}

TEST_F(SimForeground, AttachingToTheForegroundThreadAllowsTheChange) {
  DWORD me = GetCurrentThreadId();
  ASSERT_TRUE(AttachThreadInput(me, GetWindowThreadProcessId(app_.hwnd, nullptr), TRUE));
  EXPECT_TRUE(SetForegroundWindow(own_));
  EXPECT_TRUE(AttachThreadInput(me, app_.thread, FALSE));
  EXPECT_EQ(GetForegroundWindow(), own_);
}

TEST_F(SimForeground, AUserClickMovesTheForegroundAndGrantsTheClickedProgram) {
  desktop_.focus(own_);
  EXPECT_EQ(GetForegroundWindow(), own_);
  App other = desktop_.add_application({.image_name = "editor.exe"});
  ASSERT_EQ(GetForegroundWindow(), other.hwnd);
  // The user's last input went to the editor, not to this program.
  EXPECT_FALSE(SetForegroundWindow(own_));
  desktop_.type_text("x");
  EXPECT_FALSE(SetForegroundWindow(own_));
}

TEST_F(SimForeground, MessageOnlyAndNoActivateWindowsNeverComeToTheFront) {
  desktop_.focus(own_);
  HWND message_only = os::testing::make_message_window();
  HWND no_activate = os::testing::make_window(WS_POPUP | WS_VISIBLE, WS_EX_NOACTIVATE);
  EXPECT_FALSE(SetForegroundWindow(message_only));
  EXPECT_FALSE(SetForegroundWindow(no_activate));
  EXPECT_TRUE(SetWindowPos(no_activate, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW));
  EXPECT_EQ(GetForegroundWindow(), own_);
  DestroyWindow(no_activate);
  DestroyWindow(message_only);
}

std::vector<HWND> events;
void on_event(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG, DWORD, DWORD) {
  if (event == EVENT_SYSTEM_FOREGROUND && object == OBJID_WINDOW) events.push_back(hwnd);
}

void pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

TEST_F(SimForeground, AHookThatSkipsItsOwnProcessHearsOnlyOtherPrograms) {
  events.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, on_event, 0, 0,
                                       WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  ASSERT_NE(hook, nullptr);
  desktop_.focus(own_);
  App editor = desktop_.add_application({.image_name = "editor.exe"});
  desktop_.focus(app_);
  EXPECT_TRUE(events.empty());  // delivered only inside this thread's message calls
  pump();
  EXPECT_EQ(events, (std::vector<HWND>{editor.hwnd, app_.hwnd}));
  EXPECT_TRUE(UnhookWinEvent(hook));
  desktop_.focus(editor);
  pump();
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(SimForeground, OtherProgramsHaveTheirOwnProcessAndImage) {
  DWORD pid = 0;
  EXPECT_EQ(GetWindowThreadProcessId(app_.hwnd, &pid), app_.thread);
  EXPECT_EQ(pid, app_.pid);
  EXPECT_NE(pid, GetCurrentProcessId());
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  ASSERT_NE(process, nullptr);
  WCHAR path[260];
  DWORD size = 260;
  ASSERT_TRUE(QueryFullProcessImageNameW(process, 0, path, &size));
  EXPECT_EQ(std::u16string(path, size), u"C:\\Program Files\\notepad\\notepad.exe");
  size = 260;
  ASSERT_TRUE(QueryFullProcessImageNameW(process, PROCESS_NAME_NATIVE, path, &size));
  EXPECT_EQ(std::u16string(path, size), u"\\Device\\HarddiskVolume3\\Program Files\\notepad\\notepad.exe");
  CloseHandle(process);

  App guarded = desktop_.add_application({.image_name = "guard.exe", .protected_process = true});
  SetLastError(0);
  EXPECT_EQ(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, guarded.pid), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(SimForeground, ATestThreadCanActAsAnotherProgram) {
  DWORD pid = desktop_.add_process("helper.exe");
  DWORD seen = 0;
  std::thread([&] {
    desktop_.run_as(pid);
    seen = GetCurrentProcessId();
  }).join();
  EXPECT_EQ(seen, pid);
}

}  // namespace
}  // namespace quorbin::os::sim
