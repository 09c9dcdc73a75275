#pragma once
// This test executable started again as the second start of a single instance: the child runs
// only the current test, which finds the instance folder in its environment and plays the second
// start instead of the first.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

extern char** environ;

namespace quorbin::host {

// Set in the environment of the second start: the folder of the first instance.
inline constexpr const char* kSecondStartFolder = "QUORBIN_TEST_SECOND_START_FOLDER";

// The arguments that run only the current test: a program name, the filter, then `more`.
inline std::vector<std::string> current_test_only(const std::vector<std::string>& more = {}) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::vector<std::string> arguments{"host_tests",
                                     fmt::format("--gtest_filter={}.{}", test->test_suite_name(), test->name())};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return arguments;
}

// The exit code of `child` once it has ended; -1, and a test failure, when it did not exit.
inline int wait_for_exit(pid_t child) {
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status)) << "status " << status;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs this executable with `arguments` and kSecondStartFolder naming `folder`, in `working` when
// one is given; answers its exit code (127 when it could not be started there).
inline int run_second_start(std::vector<std::string> arguments, const std::filesystem::path& folder,
                            const std::filesystem::path& working = {}) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::string role = fmt::format("{}={}", kSecondStartFolder, folder.string());
  std::vector<char*> envp;
  for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
  envp.push_back(role.data());
  envp.push_back(nullptr);
  pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return -1;
  }
  if (child == 0) {  // only async-signal-safe calls from here on
    if (working.empty() || ::chdir(working.c_str()) == 0) ::execve("/proc/self/exe", argv.data(), envp.data());
    ::_exit(127);
  }
  return wait_for_exit(child);
}

}  // namespace quorbin::host
