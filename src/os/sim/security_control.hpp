#pragma once
// Control of the simulated security state, for tests: the user the process runs as, whose key
// DPAPI seals with, and the calling thread's token.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorbin::os::sim {

inline constexpr std::string_view kDefaultUser = "user";

// Switches the simulated current user; later DPAPI calls of every thread use that user's key.
// The name also names the user's key file, so it is letters, digits, '.', '_' and '-' only.
void set_current_user(std::string_view name);
std::string current_user();

// Whether the calling thread is between ImpersonateAnonymousToken and RevertToSelf.
bool thread_is_anonymous();
// How many threads of the process are, or ended, between the two: what thread_is_anonymous
// answers for the threads a test does not run itself.
std::size_t threads_left_anonymous();

}  // namespace quorbin::os::sim
