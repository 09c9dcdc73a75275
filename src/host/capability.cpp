#include "host/capability.hpp"

#include <algorithm>

namespace quorbin::host {
namespace {

constexpr std::string_view kBuiltinPrefix = "plugin:";

bool grants(const Capability& capability, std::string_view window_label, std::string_view command) {
  auto matches_label = [&](const std::string& pattern) { return glob_match(pattern, window_label); };
  return std::ranges::any_of(capability.windows, matches_label) &&
         std::ranges::find(capability.operations, command) != capability.operations.end();
}

}  // namespace

bool glob_match(std::string_view pattern, std::string_view text) {
  // Greedy matching that, on a mismatch, lets the most recent `*` take one more character.
  std::size_t p = 0;
  std::size_t t = 0;
  std::size_t star = std::string_view::npos;
  std::size_t star_text = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_text = t;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++star_text;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool is_builtin_operation(std::string_view command) { return command.starts_with(kBuiltinPrefix); }

CapabilityCheck::CapabilityCheck(std::vector<Capability> capabilities) : capabilities_(std::move(capabilities)) {}

Result<> CapabilityCheck::check(std::string_view window_label, std::string_view command) const {
  if (!is_builtin_operation(command)) return {};
  auto allowed = [&](const Capability& capability) { return grants(capability, window_label, command); };
  if (std::ranges::any_of(capabilities_, allowed)) return {};
  return fail("{} not allowed on window '{}'", command, window_label);
}

}  // namespace quorbin::host
