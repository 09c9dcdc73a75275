#pragma once
// An application context whose windows may call the given plugin operations as well.
#include "host/app_fixture.hpp"

namespace quorbin::host::testing {

inline AppContext context_allowing(std::vector<std::string> operations) {
  AppContext context = context_with({definition("main")});
  auto& allowed = context.capabilities.front().operations;
  allowed.insert(allowed.end(), operations.begin(), operations.end());
  return context;
}

}  // namespace quorbin::host::testing
