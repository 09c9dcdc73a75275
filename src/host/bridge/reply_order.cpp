#include "host/bridge/reply_order.hpp"

namespace quorbin::host::bridge {

std::vector<std::string> ReplyOrder::answered(std::uint64_t ticket, std::string frame) {
  waiting_.emplace(ticket, std::move(frame));
  std::vector<std::string> due;
  for (auto it = waiting_.find(next_due_); it != waiting_.end(); it = waiting_.find(next_due_)) {
    due.push_back(std::move(it->second));
    waiting_.erase(it);
    ++next_due_;
  }
  return due;
}

}  // namespace quorbin::host::bridge
