#pragma once
// Which records reach the output: a text of comma-separated directives, each a bare level
// ("warn") or a target with its level ("quorbin_lib::store=trace"). A target directive covers
// its own target and every module path below it; the longest covering directive decides, the
// bare level covers everything else, and without either nothing passes.
#include <string>
#include <string_view>
#include <vector>

#include "util/error.hpp"
#include "util/log.hpp"

namespace quorbin::log {

inline constexpr std::string_view kDefaultFilter = "info,quorbin_lib=debug";

class Filter {
 public:
  // A filter without directives: lets nothing through.
  Filter() = default;

  // Fails on the first directive that is not a level or "target=level".
  static Result<Filter> parse(std::string_view text);
  static const Filter& default_filter();

  // On every log call's path: compares views only, never allocates.
  bool allows(Level level, std::string_view target) const;

 private:
  struct Directive {
    std::string target;
    int most_verbose;
  };

  void add(std::string_view target, int most_verbose);

  // Longest target first, so the first that covers a record is the most specific one.
  std::vector<Directive> targets_;
  int bare_ = 0;
  // The most verbose level any directive lets through: a quick "no" for most debug records.
  int ceiling_ = 0;
};

// The filter for the value of the filter variable: unset gives the default, a set but empty
// value gives no directives, and one that does not parse gives the default in full.
Filter filter_from_variable(const char* value);

}  // namespace quorbin::log
