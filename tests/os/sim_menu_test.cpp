#include <gtest/gtest.h>

#include "os/sim/desktop.hpp"
#include "os/win32.hpp"
#include "conformance/window_fixture.hpp"

namespace quorbin::os::sim {
namespace {

class SimMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = testing::make_window();
    menu_ = CreatePopupMenu();
    AppendMenuW(menu_, MF_STRING, 1, u"Show Quorbin");
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu_, MF_STRING | MF_GRAYED, 2, u"Hide");
    AppendMenuW(menu_, MF_STRING, 6, u"Quit");
  }
  void TearDown() override { DestroyMenu(menu_); }
  BOOL track(UINT flags = TPM_RETURNCMD) { return TrackPopupMenu(menu_, flags, 30, 40, 0, owner_, nullptr); }
  std::vector<MSG> commands() {
    std::vector<MSG> out;
    MSG msg;
    while (PeekMessageW(&msg, owner_, WM_COMMAND, WM_COMMAND, PM_REMOVE)) out.push_back(msg);
    return out;
  }
  HWND owner_ = nullptr;
  HMENU menu_ = nullptr;
  Desktop desktop_;
};

TEST_F(SimMenu, QueuedChoicesAnswerTheNextMenusInOrder) {
  desktop_.choose_menu_item(UINT_PTR{6});
  desktop_.choose_menu_item("Show Quorbin");
  desktop_.dismiss_menu();
  EXPECT_EQ(track(), 6);
  EXPECT_EQ(track(), 1);
  EXPECT_EQ(track(), 0);
  // Nothing queued: the menu is dismissed.
  EXPECT_EQ(track(), 0);
  auto requests = desktop_.menu_requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].chosen, 6u);
  EXPECT_EQ(requests[3].chosen, 0u);
}

TEST_F(SimMenu, AnItemThatCannotBeChosenDismissesTheMenu) {
  desktop_.choose_menu_item(UINT_PTR{2});  // grayed
  desktop_.choose_menu_item("Settings");   // not in this menu
  desktop_.choose_menu_item(UINT_PTR{0});  // the separator's id
  EXPECT_EQ(track(), 0);
  EXPECT_EQ(track(), 0);
  EXPECT_EQ(track(), 0);
}

TEST_F(SimMenu, WithoutReturnCmdTheChoiceIsPostedAsACommand) {
  desktop_.choose_menu_item("Quit");
  EXPECT_TRUE(track(TPM_RIGHTBUTTON));
  auto got = commands();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].wParam, 6u);
  EXPECT_EQ(got[0].lParam, 0);
  // A dismissal posts nothing and still succeeds; TPM_NONOTIFY keeps the choice to itself.
  EXPECT_TRUE(track(0));
  desktop_.choose_menu_item(UINT_PTR{1});
  EXPECT_TRUE(track(TPM_NONOTIFY));
  EXPECT_TRUE(commands().empty());
}

TEST_F(SimMenu, TheRecordShowsTheItemsAndWhetherTheOwnerWasInFront) {
  desktop_.add_application();
  track();
  ShowWindow(owner_, SW_SHOW);
  desktop_.focus(owner_);
  ASSERT_TRUE(SetForegroundWindow(owner_));
  track(TPM_RETURNCMD | TPM_RIGHTBUTTON);
  auto requests = desktop_.menu_requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[0].owner_was_foreground);
  EXPECT_TRUE(requests[1].owner_was_foreground);
  EXPECT_EQ(requests[1].owner, owner_);
  EXPECT_EQ(requests[1].at.x, 30);
  EXPECT_EQ(requests[1].at.y, 40);
  EXPECT_EQ(requests[1].flags, TPM_RETURNCMD | TPM_RIGHTBUTTON);
  const auto& items = requests[1].items;
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].text, "Show Quorbin");
  EXPECT_TRUE(items[1].separator);
  EXPECT_TRUE(items[2].grayed);
  EXPECT_EQ(items[3].id, 6u);
}

TEST_F(SimMenu, ResetForgetsQueuedChoicesAndRecords) {
  desktop_.choose_menu_item(UINT_PTR{1});
  track(TPM_RETURNCMD);
  desktop_.choose_menu_item(UINT_PTR{1});
  desktop_.reset();
  EXPECT_TRUE(desktop_.menu_requests().empty());
  EXPECT_EQ(track(), 0);
}

}  // namespace
}  // namespace quorbin::os::sim
