#include "host/runtime/cancel.hpp"

#include <utility>

namespace quorbin::host::runtime {
namespace {

thread_local std::stop_token current;

}  // namespace

std::stop_token current_stop_token() { return current; }

StopTokenScope::StopTokenScope(std::stop_token token) : previous_(std::exchange(current, std::move(token))) {}

StopTokenScope::~StopTokenScope() { current = std::move(previous_); }

}  // namespace quorbin::host::runtime
