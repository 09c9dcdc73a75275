#pragma once
// The command fixture with the shell's task runtime managed, on a clock whose long sleeps (the
// clipboard wipes) wait at a gate until the test lets them through; short ones (the paste
// keystroke's) pass at once.
#include <chrono>
#include <optional>

#include "clipboard/clipboard_contents.hpp"
#include "clipboard/eventually.hpp"
#include "clipboard/gated_clock.hpp"
#include "commands/command_fixture.hpp"
#include "host/runtime/runtime.hpp"
#include "shell_services.hpp"

namespace quorbin::commands::testing {

class CopyFixture : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    clock_.close_gate();
    running_->app().manage(ShellServices{&*runtime_, [](os::HWND) { return true; }, {}});
  }
  void TearDown() override { runtime_.reset(); }

  test::GatedClock clock_{std::chrono::seconds(15)};
  util::ScopedClock use_clock_{clock_};
  std::optional<host::runtime::Runtime> runtime_{std::in_place};
};

}  // namespace quorbin::commands::testing
