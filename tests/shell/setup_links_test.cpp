#include <gtest/gtest.h>

#include "app_state.hpp"
#include "lib.hpp"
#include "shell_fixture.hpp"
#include "store/store_test_support.hpp"

namespace quorbin {
namespace {

// The last run quit while one link's fetch was under way: its row has neither a fetch time nor
// the failure mark. A fetched link beside it keeps its preview.
TEST(SetupLinks, ALinkLeftWaitingOnItsPreviewByTheLastRunIsMarkedAtStart) {
  shell_testing::DataSandbox sandbox;
  const std::string waiting = test::test_id(1);
  const std::string fetched = test::test_id(2);
  {
    auto opened = store::open_store(sandbox.data_folder() / "quorbin.db", sandbox.data_folder() / "thumbnails");
    ASSERT_TRUE(opened) << opened.error().message;
    for (const auto& [id, url] : {std::pair{waiting, "https://example.com/a"}, std::pair{fetched, "https://example.com/b"}})
      test::seed(**opened, {.id = id, .data = url, .created_at = "2026-01-01T00:00:00+00:00", .content_type = "url"});
    test::exec(**opened, fmt::format("UPDATE clipboard_items SET link_title = 'B', "
                                     "link_fetched_at = '2026-01-01T00:00:01+00:00' WHERE id = '{}'", fetched));
  }
  shell_testing::ShellApp shell([](const host::App& app) { return setup(app, default_hotkeys()); });
  auto* state = shell.app().try_state<AppState>();
  ASSERT_NE(state, nullptr);
  const auto failed = [&](const std::string& id) {
    return test::query_int(*state->store, fmt::format("SELECT link_failed FROM clipboard_items WHERE id = '{}'", id));
  };
  EXPECT_EQ(failed(waiting), 1);
  EXPECT_EQ(failed(fetched), 0);
  EXPECT_EQ(test::query_text(*state->store, fmt::format("SELECT link_title FROM clipboard_items WHERE id = '{}'", fetched)), "B");
}

}  // namespace
}  // namespace quorbin
