#pragma once
// The first-run welcome: on a user's very first start the dock shows itself briefly and hides
// again; the marker file welcome_shown.flag in the data folder records that it has happened.
#include <chrono>
#include <filesystem>
#include <string_view>

#include "host/app.hpp"

namespace quorbin {

inline constexpr std::string_view WELCOME_MARKER = "welcome_shown.flag";
inline constexpr std::chrono::milliseconds WELCOME_DELAY{1500};
inline constexpr std::chrono::milliseconds WELCOME_SHOWN_FOR{5000};

// True unless the file system reports something at the marker's path (a folder counts too).
bool welcome_needed(const std::filesystem::path& data_folder);

// The task: 1.5 s, show the dock, 5 s, hide it at once, write the marker "1".
void welcome_flash(const host::App& app, const std::filesystem::path& data_folder);

// Arms the welcome of a first run; main thread. It starts once the dock's page has loaded: a
// browser may connect that page long after the start, and a welcome shown before it would reach
// no page, be hidden by the page's load-time settle, and still write its marker.
void welcome_when_dock_loads(const host::App& app, std::filesystem::path data_folder);
// The dock's page has loaded: starts the armed welcome on the runtime, once; main thread.
void dock_page_loaded(const host::App& app);

}  // namespace quorbin
