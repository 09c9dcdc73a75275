#pragma once
// The boundary of every piece of work that the runtime runs (tasks, blocking jobs, threads): a
// crash or any other exception escaping it ends that piece of work only. The failure is logged
// and handed back as an error value, and the rest of the process goes on.
#include <functional>
#include <string_view>

#include "util/error.hpp"

namespace quorbin::host::runtime {

inline constexpr std::string_view kRuntimeTarget = "quorbin_lib::host::runtime";

// Runs `body`. `what` names the work in the log line and in the error ("task", "blocking job",
// "thread quorbin-instance"). A Cancelled task is logged at DEBUG only: its runtime is stopping.
Result<> run_guarded(std::string_view what, std::move_only_function<void()> body);

}  // namespace quorbin::host::runtime
