#pragma once
// The page's development server. When QUORBIN_DEV_SERVER names one, the bridge takes the windows'
// pages from it instead of the embedded files, so that the page's edits show without a rebuild;
// admission, the labels, /ipc and /sim stay the bridge's own.
#include <cstdint>
#include <optional>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::host::bridge {

// "http://127.0.0.1:PORT", a trailing slash allowed, gives PORT; an empty value names none. Any
// other address fails: the bridge hands requests to this machine's loopback address only.
Result<std::optional<std::uint16_t>> dev_server_port(std::string_view address);
// The same of QUORBIN_DEV_SERVER; none when unset.
Result<std::optional<std::uint16_t>> dev_server_from_environment();

}  // namespace quorbin::host::bridge
