#pragma once
// Hiding a window without asking its page first: used when the page cannot be waited for
// (a paste needs the target application in front at once) or did not answer.
#include "host/window.hpp"

namespace quorbin {

// Hides the window at once and makes it click-through, so nothing invisible is left catching
// clicks; it stays click-through until the dock is placed again.
void hide_window_native(const host::Window& window);

}  // namespace quorbin
