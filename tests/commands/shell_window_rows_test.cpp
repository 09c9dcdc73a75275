#include <thread>

#include "commands/command_fixture.hpp"
#include "os/sim/desktop.hpp"
#include "window_dock.hpp"
#include "window_quickpaste.hpp"

namespace quorbin::commands {
namespace {

constexpr std::string_view kCardId = "3f2b8c1e-9a4d-4e6f-8b2a-1c5d7e9f0a12";
constexpr std::string_view kCardLabel = "float-3f2b8c1e9a4d4e6f8b2a1c5d7e9f0a12";

class ShellWindowRows : public testing::CommandFixture {
 protected:
  bool visible(std::string_view label) { return *running_->app().get_window(label)->is_visible(); }
  // The floating card is built by a task that waits for the loop; each round trip lets it on. The
  // task places the window and switches its browser keys off last, so a card without them is done.
  bool card_built() {
    for (int round = 0; round < 100000; ++round) {
      if (auto card = running_->app().get_window(kCardLabel); card && !card->web_view_settings()->browser_accelerator_keys) return true;
      EXPECT_TRUE(running_->app().run_on_main([] {}));
      std::this_thread::yield();
    }
    return false;
  }
};

struct Handshake {
  std::string_view label, show, hide, finalize, show_trigger, hide_request;
  // show_main_window is native only; the popup's show tells its page.
  std::size_t show_triggers;
  std::atomic<bool>* pending;
};

TEST_F(ShellWindowRows, TheDockAndThePopupShowAndHideThroughTheHandshake) {
  for (const auto& h : {Handshake{"main", "show_main_window", "hide_main_window", "finalize_dock_hide", DOCK_SHOW_TRIGGER,
                                  DOCK_HIDE_REQUEST, 0, &DOCK_HIDE_PENDING},
                        Handshake{"quickpaste", "show_quickpaste", "hide_quickpaste", "finalize_quickpaste_hide",
                                  QUICKPASTE_SHOW_TRIGGER, QUICKPASTE_HIDE_REQUEST, 1, &QUICKPASTE_HIDE_PENDING}}) {
    ASSERT_EQ(call(std::string(h.show)).value, nullptr) << h.show;
    EXPECT_TRUE(visible(h.label));
    EXPECT_EQ(events_named(h.show_trigger), h.show_triggers) << h.show;

    ASSERT_EQ(call(std::string(h.hide)).value, nullptr) << h.hide;
    EXPECT_EQ(events_named(h.hide_request), 1u);
    EXPECT_TRUE(h.pending->load());
    EXPECT_TRUE(visible(h.label)) << "the page's closing animation runs first";

    ASSERT_EQ(call(std::string(h.finalize)).value, nullptr) << h.finalize;
    EXPECT_FALSE(h.pending->load());
    EXPECT_FALSE(visible(h.label)) << h.finalize;
  }
}

TEST_F(ShellWindowRows, APinnedCardIsBuiltAtTheSignedPositionAndClosedAgain) {
  // A monitor left of the primary one, where the card lies whole at a negative position and so
  // stays where it was asked to be.
  os::sim::Desktop{}.set_monitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 1.0}, {{-1280, 0, 0, 1024}, {-1280, 0, 0, 984}, 1.0}});
  auto answer = call("pin_to_desktop", fmt::format(R"({{"id": "{}", "x": -400, "y": 120}})", kCardId));
  ASSERT_EQ(answer.value, nullptr) << answer.value.dump();
  ASSERT_TRUE(card_built());
  auto card = *running_->app().get_window(kCardLabel);
  EXPECT_EQ(*card.url(), fmt::format("index.html?window=floating&id={}", kCardId));
  auto info = *os::sim::Desktop{}.window_info(*card.hwnd());
  EXPECT_EQ(info.rect.left, -400);
  EXPECT_EQ(info.rect.top, 120);

  ASSERT_EQ(call("close_floating", fmt::format(R"({{"id": "{}"}})", kCardId)).value, nullptr);
  EXPECT_FALSE(running_->app().get_window(kCardLabel));
  EXPECT_EQ(call("close_floating", fmt::format(R"({{"id": "{}"}})", kCardId)).value, nullptr);
}

TEST_F(ShellWindowRows, SignedPositionsTakeTheWholeThirtyTwoBitRangeAndNoMore) {
  auto pin = [](std::string_view x) { return fmt::format(R"({{"id": "{}", "x": {}, "y": 0}})", kCardId, x); };
  ASSERT_TRUE(call("pin_to_desktop", pin("0")).ok);
  ASSERT_TRUE(card_built());
  for (auto [x, ok] : {std::pair{std::string("-2147483648"), true}, {"2147483647", true}, {"2147483648", false},
                       {"-2147483649", false}}) {
    // The card exists, so an accepted pin only brings it forward.
    auto answer = call("pin_to_desktop", pin(x));
    if (ok) {
      EXPECT_TRUE(answer.ok) << x << " " << answer.value.dump();
    } else {
      EXPECT_EQ(answer.value, fmt::format("invalid args `x` for command `pin_to_desktop`: invalid value: integer `{}`, "
                                          "expected i32",
                                          x));
    }
  }
  auto info = *os::sim::Desktop{}.window_info(*running_->app().get_window(kCardLabel)->hwnd());
  EXPECT_EQ(info.rect.left, 0);
}

}  // namespace
}  // namespace quorbin::commands
