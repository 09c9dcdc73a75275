#pragma once
// The sound-effects switch: only the page asks for it, and it is kept in memory alone.
#include <atomic>

namespace quorbin::commands {

extern std::atomic<bool> SOUND_ENABLED;

}  // namespace quorbin::commands
