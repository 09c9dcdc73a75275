#pragma once
// Puts a connection's replies back into the order its invokes arrived in: a command that answers
// later holds back the replies of those that came after it. Used on the connection's strand only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorbin::host::bridge {

class ReplyOrder {
 public:
  // The place of the next invoke that arrives.
  std::uint64_t take_ticket() { return next_ticket_++; }
  // Records the reply of `ticket` and hands back every reply now due, in order.
  std::vector<std::string> answered(std::uint64_t ticket, std::string frame);

 private:
  std::uint64_t next_ticket_ = 0;
  std::uint64_t next_due_ = 0;
  std::map<std::uint64_t, std::string> waiting_;
};

}  // namespace quorbin::host::bridge
