#pragma once
// Floating cards: a history item pinned to the desktop in a small window of its own, one window
// per item, found again by a label made from the item id. The framework's window list is the
// only record of them.
#include <string>
#include <string_view>

#include "host/app.hpp"
#include "host/window.hpp"
#include "host/window_definition.hpp"
#include "os/win32/types.hpp"
#include "util/error.hpp"

namespace quorbin {

inline constexpr host::LogicalSize FLOATING_WINDOW_SIZE{344, 264};
inline constexpr host::LogicalSize FLOATING_WINDOW_MIN_SIZE{244, 164};
// The card page draws the card this far inside every edge of its transparent window.
inline constexpr double FLOATING_CARD_INSET = 32;

// "float-" and the id without its hyphens.
std::string floating_label(std::string_view id);
// The card page for the id exactly as the page sent it.
std::string floating_url(std::string_view id);

// Brings an existing card forward (not moving it); otherwise starts building one at the logical
// position (x, y) and returns at once.
void pin_to_desktop(const host::App& app, std::string_view id, int x, int y);
// Closes the card when there is one: "close floating: {}" when the framework refuses.
Result<> close_floating(const host::App& app, std::string_view id);

// The task that builds one card, hidden (its page shows it once it has started), moves it so that
// its card lies on the screen, and switches the web view's browser keys off.
void pinned_window_task(const host::App& app, host::WindowDefinition definition);

// Where a card's window goes so that its card, `inset` pixels inside the window's rectangle,
// lies wholly inside `work`: moved as little as it takes, the left and top edges winning when
// the card is larger than the work area. Physical pixels.
host::PhysicalPosition place_floating_card(os::RECT window, int inset, os::RECT work);

}  // namespace quorbin
