#pragma once
// The quick-paste popup: the window "quickpaste", opened next to the text caret of the
// application in front, or next to the mouse pointer when it shows none, inside the work area of
// the nearest monitor. It hides through the same handshake as the dock, but is never made
// click-through.
#include <atomic>
#include <optional>
#include <string_view>

#include "host/app.hpp"
#include "host/window.hpp"
#include "os/win32/types.hpp"

namespace quorbin {

inline constexpr std::string_view QUICKPASTE_LABEL = "quickpaste";
inline constexpr std::string_view QUICKPASTE_SHOW_TRIGGER = "quickpaste:show-trigger";
inline constexpr std::string_view QUICKPASTE_HIDE_REQUEST = "quickpaste:hide-request";
inline constexpr host::LogicalSize QUICKPASTE_SIZE_LOGICAL{360, 460};
inline constexpr int QUICKPASTE_GAP_X = 4;
inline constexpr int QUICKPASTE_GAP_Y = 18;
inline constexpr os::POINT QUICKPASTE_FALLBACK_ANCHOR{200, 200};

extern std::atomic<bool> QUICKPASTE_HIDE_PENDING;

void ensure_quickpaste_visible(const host::App& app);
void hide_quickpaste_window(const host::App& app);
void toggle_quickpaste_window(const host::App& app);
// ShowWindow(SW_HIDE) on the popup when it exists and its handle can be read; the popup keeps
// taking the mouse.
void hide_quickpaste_native(const host::App& app);

// The popup's top-left corner for a popup of w x h physical pixels at `anchor`: right of and
// below the anchor where it fits, else left of or above it, and always inside `work` (the
// nearest monitor's work area; none when it could not be read, which leaves the popup unbounded).
host::PhysicalPosition place_quickpaste(os::POINT anchor, int w, int h, std::optional<os::RECT> work);

}  // namespace quorbin
