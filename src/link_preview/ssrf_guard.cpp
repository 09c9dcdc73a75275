#include "link_preview/ssrf_guard.hpp"

#include <algorithm>
#include <string>

#include "link_preview/ascii.hpp"

namespace quorbin::link_preview {
namespace {

bool names_this_machine(std::string_view host) {
  return host == "localhost" || host.ends_with(".localhost") || host.ends_with(".local");
}

GuardVerdict refused() { return {}; }

}  // namespace

GuardVerdict ssrf_guard(const AddressGuard& guard, std::string_view host_text) {
  const std::string host = ascii_lower(host_text);
  if (names_this_machine(host)) return refused();

  if (auto literal = parse_ip_literal(host)) {
    if (is_refused_address(*literal)) return refused();
    return {.refused = false, .addresses = {*literal}};
  }

  // The job fills `resolved` while this thread waits for it; a job that never ran leaves an error.
  Result<std::vector<IpAddress>> resolved = fail("not resolved");
  auto ran = guard.runtime.spawn_blocking([&] { resolved = guard.resolver.resolve(host); }).join();
  if (!ran || !resolved || resolved->empty()) return refused();
  std::vector<IpAddress> addresses = std::move(*resolved);
  bool any_refused = std::any_of(addresses.begin(), addresses.end(), [&](const IpAddress& address) {
    return is_refused_address(address) &&
           std::find(guard.allowed_local.begin(), guard.allowed_local.end(), address) == guard.allowed_local.end();
  });
  if (any_refused) return refused();
  return {.refused = false, .addresses = std::move(addresses)};
}

}  // namespace quorbin::link_preview
