#pragma once
// The members of one JSON object from outside, each kept as the text of its value, for readers
// that take the members one key at a time (the arguments of a command, the fields of an IPC
// frame) with the strict reader's kinds. A key given twice is kept twice, so that reading it
// can refuse it instead of taking one of the two values.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/error.hpp"

namespace quorbin::json {

class Members {
 public:
  Members() = default;

  // `text` must be one well-formed JSON object, only white space around it; the members' texts
  // point into it, so it must outlive them. The refusal ends in " at line L column C".
  static Result<Members> read(std::string_view text);

  // The text of the value under `key`; none when the key is absent, the refusal "duplicate
  // field `{}`" when it was given more than once.
  Result<std::optional<std::string_view>> find(std::string_view key) const;

 private:
  std::vector<std::pair<std::string, std::string_view>> members_;
};

}  // namespace quorbin::json
