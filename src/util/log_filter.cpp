#include "util/log_filter.hpp"

#include <algorithm>
#include <array>
#include <optional>

namespace quorbin::log {
namespace {

constexpr int kOff = 0;

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// The most verbose level a directive lets through: 0 for "off", else the Level's value.
std::optional<int> parse_level(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, int>, 6> names{{
      {"off", kOff},
      {"error", int(Level::Error)},
      {"warn", int(Level::Warn)},
      {"info", int(Level::Info)},
      {"debug", int(Level::Debug)},
      {"trace", int(Level::Trace)},
  }};
  for (auto [name, value] : names)
    if (equals_ignoring_case(text, name)) return value;
  return std::nullopt;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

bool is_valid_target(std::string_view target) {
  return !target.empty() && std::ranges::none_of(target, [](char c) { return is_space(c) || c == '='; });
}

// `target` covers `record_target` when it is the same module or one of its ancestors; a
// target that merely starts with the same letters ("quorbin_libx") is another module.
bool covers(std::string_view target, std::string_view record_target) {
  if (!record_target.starts_with(target)) return false;
  auto rest = record_target.substr(target.size());
  return rest.empty() || rest.starts_with("::");
}

}  // namespace

Result<Filter> Filter::parse(std::string_view text) {
  Filter filter;
  while (!text.empty()) {
    auto comma = text.find(',');
    auto directive = trim(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    if (directive.empty()) continue;

    auto equals = directive.find('=');
    auto level = parse_level(equals == std::string_view::npos ? directive : directive.substr(equals + 1));
    if (!level) return fail("invalid log directive: {}", directive);
    if (equals == std::string_view::npos) {
      filter.bare_ = *level;
    } else {
      auto target = directive.substr(0, equals);
      if (!is_valid_target(target)) return fail("invalid log directive: {}", directive);
      filter.add(target, *level);
    }
  }
  filter.ceiling_ = filter.bare_;
  for (const auto& d : filter.targets_) filter.ceiling_ = std::max(filter.ceiling_, d.most_verbose);
  return filter;
}

void Filter::add(std::string_view target, int most_verbose) {
  // A later directive for the same target replaces the earlier one.
  auto same = std::ranges::find(targets_, target, &Directive::target);
  if (same != targets_.end()) {
    same->most_verbose = most_verbose;
    return;
  }
  auto longer = [&](const Directive& d) { return d.target.size() >= target.size(); };
  auto place = std::ranges::partition_point(targets_, longer);
  targets_.insert(place, Directive{std::string(target), most_verbose});
}

const Filter& Filter::default_filter() {
  static const Filter filter = *parse(kDefaultFilter);
  return filter;
}

bool Filter::allows(Level level, std::string_view target) const {
  if (int(level) > ceiling_) return false;
  for (const auto& d : targets_)
    if (covers(d.target, target)) return int(level) <= d.most_verbose;
  return int(level) <= bare_;
}

Filter filter_from_variable(const char* value) {
  if (value == nullptr) return Filter::default_filter();
  auto parsed = Filter::parse(value);
  return parsed ? *std::move(parsed) : Filter::default_filter();
}

}  // namespace quorbin::log
