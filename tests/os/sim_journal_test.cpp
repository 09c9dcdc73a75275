#include <gtest/gtest.h>

#include "os/sim/journal.hpp"
#include "os/win32/errors.hpp"

namespace quorbin::os::sim {
namespace {

TEST(SimJournal, RecordsCallsInOrderAndInjectsFailuresForTheNextCalls) {
  clear_journal();
  inject_failure("OpenClipboard", ERROR_ACCESS_DENIED, 2);
  EXPECT_TRUE(enter("OpenClipboard", "NULL"));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(enter("CloseClipboard"));
  EXPECT_TRUE(enter("OpenClipboard", "NULL"));
  EXPECT_FALSE(enter("OpenClipboard", "NULL"));

  auto all = journal();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].call, "CloseClipboard");
  EXPECT_EQ(journal_of("OpenClipboard").size(), 3u);
  EXPECT_EQ(all[0].args, "NULL");
}

}  // namespace
}  // namespace quorbin::os::sim
