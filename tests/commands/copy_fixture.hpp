#pragma once
// The command fixture on a clock whose long sleeps (the clipboard wipes) wait at a gate until the
// test lets them through; short ones (the paste keystroke's) pass at once.
#include <chrono>

#include "clipboard/clipboard_contents.hpp"
#include "clipboard/eventually.hpp"
#include "clipboard/gated_clock.hpp"
#include "commands/command_fixture.hpp"

namespace quorbin::commands::testing {

class CopyFixture : public CommandFixture {
 protected:
  void SetUp() override {
    CommandFixture::SetUp();
    clock_.close_gate();
  }
  // The tasks sleep on this fixture's clock, which goes before the base's members do.
  void TearDown() override {
    running_.reset();
    join_tasks();
  }

  // Stops the runtime the commands spawn their tasks on and waits for every task: one that has
  // passed the gate runs to its end, one still waiting there is cancelled. No command may be
  // called afterwards.
  void join_tasks() { runtime_.reset(); }

  test::GatedClock clock_{std::chrono::seconds(15)};
  util::ScopedClock use_clock_{clock_};
};

}  // namespace quorbin::commands::testing
