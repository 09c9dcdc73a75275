#include "host/bridge/dev_server.hpp"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace quorbin::host::bridge {

Result<std::optional<std::uint16_t>> dev_server_port(std::string_view address) {
  if (address.empty()) return std::nullopt;
  constexpr std::string_view kLoopback = "http://127.0.0.1:";
  std::string_view port_text = address;
  if (port_text.ends_with('/')) port_text.remove_suffix(1);
  std::uint16_t port = 0;
  if (port_text.starts_with(kLoopback)) {
    port_text.remove_prefix(kLoopback.size());
    auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
    if (ec == std::errc{} && end == port_text.data() + port_text.size() && port != 0) return port;
  }
  return fail("QUORBIN_DEV_SERVER is not http://127.0.0.1:PORT: {}", address);
}

Result<std::optional<std::uint16_t>> dev_server_from_environment() {
  const char* value = std::getenv("QUORBIN_DEV_SERVER");
  return dev_server_port(value == nullptr ? std::string_view{} : std::string_view(value));
}

}  // namespace quorbin::host::bridge
