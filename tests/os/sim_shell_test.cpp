#include <gtest/gtest.h>

#include <fstream>

#include "conformance/folder_sandbox.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/shell_control.hpp"
#include "os/win32.hpp"

namespace quorbin::os::sim {
namespace {

constexpr INT kShowNormal = 1;  // SW_SHOWNORMAL

STARTUPINFOW startup_info() {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  return startup;
}

class SimShell : public ::testing::Test {
 protected:
  void SetUp() override { clear_shell_requests(); }
  std::filesystem::path make_file(const std::string& name) {
    std::filesystem::path path = sandbox_.root() / name;
    std::ofstream(path) << "x";
    return path;
  }
  test::FolderSandbox sandbox_;
};

TEST_F(SimShell, OpeningAnExistingFileIsRecordedNotRun) {
  const std::filesystem::path file = make_file("report.txt");
  auto result = reinterpret_cast<std::intptr_t>(
      ShellExecuteW(nullptr, u"open", file.u16string().c_str(), nullptr, nullptr, kShowNormal));
  EXPECT_GT(result, 32);
  auto requests = shell_execute_requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].hwnd, nullptr);
  EXPECT_EQ(requests[0].operation, "open");
  EXPECT_EQ(requests[0].file, file.string());
  EXPECT_EQ(requests[0].parameters, std::nullopt);
  EXPECT_EQ(requests[0].directory, std::nullopt);
  EXPECT_EQ(requests[0].show, kShowNormal);
}

TEST_F(SimShell, ARelativeFileIsLookedUpInTheGivenDirectory) {
  make_file("notes.txt");
  const std::u16string dir = sandbox_.root().u16string();
  EXPECT_GT(reinterpret_cast<std::intptr_t>(ShellExecuteW(nullptr, nullptr, u"notes.txt", nullptr, dir.c_str(), 1)),
            32);
  EXPECT_EQ(reinterpret_cast<std::intptr_t>(ShellExecuteW(nullptr, nullptr, u"notes.txt", nullptr, nullptr, 1)),
            SE_ERR_FNF);
  // Only the accepted request is recorded; the refused one is in the journal only.
  EXPECT_EQ(shell_execute_requests().size(), 1u);
}

TEST_F(SimShell, StartingExplorerRecordsItsCommandLineAndHandsOutHandles) {
  std::u16string command = u"explorer.exe /select,\"C:\\data\\a b.txt\"";
  STARTUPINFOW startup = startup_info();
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
  EXPECT_NE(info.hProcess, nullptr);
  EXPECT_NE(info.hThread, nullptr);
  EXPECT_NE(info.hProcess, info.hThread);
  EXPECT_NE(info.dwProcessId, 0u);
  EXPECT_NE(info.dwThreadId, info.dwProcessId);

  auto started = started_processes();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].application, std::nullopt);
  EXPECT_EQ(started[0].command_line, "explorer.exe /select,\"C:\\data\\a b.txt\"");
  EXPECT_EQ(started[0].process_id, info.dwProcessId);

  // The caller closes both handles, each once.
  EXPECT_TRUE(started_process_handle_is_open(info.hProcess));
  EXPECT_TRUE(CloseHandle(info.hProcess));
  EXPECT_TRUE(CloseHandle(info.hThread));
  EXPECT_FALSE(CloseHandle(info.hThread));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_FALSE(started_process_handle_is_open(info.hProcess));
}

TEST_F(SimShell, EachStartGetsItsOwnIds) {
  std::u16string command = u"explorer.exe";
  STARTUPINFOW startup = startup_info();
  PROCESS_INFORMATION first{}, second{};
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &first));
  ASSERT_TRUE(CreateProcessW(u"C:\\Windows\\explorer.exe", nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &second));
  EXPECT_NE(first.dwProcessId, second.dwProcessId);
  EXPECT_NE(first.hProcess, second.hProcess);
  EXPECT_EQ(started_processes()[1].application, "C:\\Windows\\explorer.exe");
}

TEST_F(SimShell, StartFailuresAreWindowsFailures) {
  STARTUPINFOW startup = startup_info();
  PROCESS_INFORMATION info{};
  EXPECT_FALSE(CreateProcessW(nullptr, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  std::u16string empty;
  EXPECT_FALSE(CreateProcessW(nullptr, empty.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // A test makes a start fail the way a missing program does.
  inject_failure("CreateProcessW", ERROR_FILE_NOT_FOUND);
  std::u16string command = u"explorer.exe";
  EXPECT_FALSE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(started_processes().empty());
}

TEST_F(SimShell, TheWindowsDirectoryIsCDriveWindows) {
  WCHAR buffer[32];
  ASSERT_EQ(GetWindowsDirectoryW(buffer, 32), 10u);
  EXPECT_EQ(std::u16string_view(buffer), u"C:\\Windows");
}

}  // namespace
}  // namespace quorbin::os::sim
