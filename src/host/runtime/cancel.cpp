#include "host/runtime/cancel.hpp"

#include <utility>

namespace quorbin::host::runtime {
namespace {

// A plain pointer, because a thread-local with a destructor is unsafe on MinGW-w64: its emulated
// thread-local storage may be freed before that destructor runs as the thread ends, and the
// destructor then writes into freed heap memory (which under Wine corrupted the heap of every
// ending worker, and now and then crashed the process on its way out).
thread_local const std::stop_token* current = nullptr;

}  // namespace

std::stop_token current_stop_token() { return current ? *current : std::stop_token(); }

StopTokenScope::StopTokenScope(std::stop_token token)
    : token_(std::move(token)), previous_(std::exchange(current, &token_)) {}

StopTokenScope::~StopTokenScope() { current = previous_; }

}  // namespace quorbin::host::runtime
