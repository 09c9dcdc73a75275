#pragma once
// The Ctrl+V that follows a paste_item write, with the focus given back first.
#include <chrono>
#include <optional>

#include "os/win32/types.hpp"

namespace quorbin::paste {

inline constexpr std::chrono::milliseconds PASTE_FOCUS_DELAY{80};
inline constexpr std::chrono::milliseconds PASTE_KEYSTROKE_DELAY{40};

// A task body: waits 80 ms; with a target, brings it to the front and waits 40 ms more; then
// sends Ctrl down, V down, V up, Ctrl up to whichever window is in front.
void send_paste_keystroke(std::optional<os::HWND> target);

}  // namespace quorbin::paste
