#pragma once
// The link address guard: before any request of a link preview (the page, every redirect target,
// the preview image) it decides whether the host may be contacted at all. Names of this machine
// and hosts in loopback, private, link-local, unspecified or broadcast ranges are refused, so a
// copied link never makes the program reach the user's own machine or local network.
//
// An allowed name comes back with the addresses that were checked, and the request must connect
// to those and no others: a name that resolved to a public address for the guard and to a local
// one a moment later would otherwise slip through.
#include <string_view>
#include <vector>

#include "host/runtime/runtime.hpp"
#include "link_preview/ip_address.hpp"
#include "link_preview/resolver.hpp"

namespace quorbin::link_preview {

struct AddressGuard {
  Resolver& resolver;
  // Name look-ups block, so they run on this runtime's blocking pool.
  host::runtime::Runtime& runtime;
  // Addresses accepted although the rules refuse them, when a name resolves to them (never for a
  // literal address). Only tests fill it, so that names of their own reach their server on this
  // machine; the program leaves it empty.
  std::vector<IpAddress> allowed_local = {};
};

struct GuardVerdict {
  bool refused = true;
  // When allowed: the addresses the host may be reached at (the literal itself, or every address
  // the name resolved to).
  std::vector<IpAddress> addresses;
};

// `host` is the host text of a parsed URL (an IPv6 literal in its square brackets, or without).
GuardVerdict ssrf_guard(const AddressGuard& guard, std::string_view host);

}  // namespace quorbin::link_preview
