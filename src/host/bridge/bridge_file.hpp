#pragma once
// bridge.json in the data folder: how a test or a person finds the bridge and its token.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::host::bridge {

inline constexpr std::string_view kBridgeFileName = "bridge.json";

// The bridge's address on the loopback interface at `port`, as bridge.json names it.
std::string bridge_url(std::uint16_t port);

// Writes {"url","token"} readable by the owner alone, through a temporary file renamed over the
// target, so a reader never sees half a file or a moment with wider permissions; the file and then
// its new name reach the disk before it answers.
Result<std::filesystem::path> write_bridge_file(const std::filesystem::path& folder, std::string_view url,
                                                std::string_view token);

// The port of the address that the bridge.json in `folder` names, the one the last run listened
// on; none when there is no such file or it names no loopback address of ours.
std::optional<std::uint16_t> port_of_bridge_file(const std::filesystem::path& folder);

}  // namespace quorbin::host::bridge
