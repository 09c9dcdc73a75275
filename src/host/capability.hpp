#pragma once
// The check that stands between a page and the framework's built-in operations. A capability
// grants a list of operation keys ("plugin:window|show": "plugin:", the plugin's name, a bar and
// the operation's name) to the windows whose labels match one of its patterns. Patterns are
// shell-style globs: `*` matches any run of characters (none included), `?` exactly one, and
// every other character itself. The program's own commands are not built-in operations and are
// never checked.
#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"

namespace quorbin::host {

struct Capability {
  std::string identifier;
  std::vector<std::string> windows;      // label patterns
  std::vector<std::string> operations;   // allowed operation keys
};

bool glob_match(std::string_view pattern, std::string_view text);

// Whether `command` names one of the framework's built-in operations.
bool is_builtin_operation(std::string_view command);

class CapabilityCheck {
 public:
  explicit CapabilityCheck(std::vector<Capability> capabilities);

  // Success when `command` may run for the window labelled `window_label`: always for the
  // program's own commands, and for a built-in operation only when one capability both matches
  // the label and lists the operation.
  Result<> check(std::string_view window_label, std::string_view command) const;

 private:
  std::vector<Capability> capabilities_;
};

}  // namespace quorbin::host
