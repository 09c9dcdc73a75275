#pragma once
// bridge.json in the data folder: how a test or a person finds the bridge and its token.
#include <filesystem>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::host::bridge {

inline constexpr std::string_view kBridgeFileName = "bridge.json";

// Writes {"url","token"} readable by the owner alone, through a temporary file renamed over the
// target, so a reader never sees half a file or a moment with wider permissions.
Result<std::filesystem::path> write_bridge_file(const std::filesystem::path& folder, std::string_view url,
                                                std::string_view token);

}  // namespace quorbin::host::bridge
