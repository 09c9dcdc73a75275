#pragma once
// The simulated user's folders are real Linux folders, chosen from the environment the way a
// Linux desktop program chooses them, so that the program's files land where the user keeps them.
#include <filesystem>

#include "util/error.hpp"

namespace quorbin::os::sim {

// Roaming application data: $APPDATA, else $XDG_CONFIG_HOME, else ~/.config.
Result<std::filesystem::path> roaming_app_data_folder();
// Local application data: $LOCALAPPDATA, else $XDG_DATA_HOME, else ~/.local/share.
Result<std::filesystem::path> local_app_data_folder();

}  // namespace quorbin::os::sim
