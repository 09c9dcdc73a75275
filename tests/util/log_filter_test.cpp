#include <gtest/gtest.h>

#include "util/log_filter.hpp"

namespace quorbin::log {
namespace {

struct Case {
  const char* variable;  // nullptr: the variable is unset
  Level level;
  const char* target;
  bool passes;
};

TEST(LogFilter, VariableDecidesWhichRecordsPass) {
  const Case cases[] = {
      // Unset: the default, INFO from everyone and DEBUG from the program itself.
      {nullptr, Level::Info, "hyper::client", true},
      {nullptr, Level::Debug, "hyper::client", false},
      {nullptr, Level::Debug, "quorbin_lib::store", true},
      {nullptr, Level::Trace, "quorbin_lib", false},
      // A single bare level holds for the program's own targets as well.
      {"warn", Level::Warn, "quorbin_lib::store", true},
      {"warn", Level::Error, "hyper", true},
      {"warn", Level::Info, "quorbin_lib", false},
      {"warn", Level::Debug, "quorbin_lib::store", false},
      {"WaRn", Level::Info, "hyper", false},
      {"WaRn", Level::Warn, "hyper", true},
      {" warn ", Level::Warn, "hyper", true},
      {"off", Level::Error, "quorbin_lib", false},
      // One directive that does not parse discards the others: the default applies in full.
      {"warn,bogus,quorbin_lib=trace", Level::Info, "hyper", true},
      {"warn,bogus,quorbin_lib=trace", Level::Debug, "quorbin_lib::paste", true},
      {"warn,bogus,quorbin_lib=trace", Level::Trace, "quorbin_lib::paste", false},
      {"error,quorbin_lib=loud", Level::Debug, "quorbin_lib", true},
      {"error,=debug", Level::Info, "hyper", true},
      {"error,quorbin lib=debug", Level::Info, "hyper", true},
      {"error,quorbin_lib=debug=trace", Level::Info, "hyper", true},
      // Set but empty: no directives, nothing passes.
      {"", Level::Error, "quorbin_lib", false},
      {"", Level::Error, "hyper", false},
      {" , ", Level::Error, "hyper", false},
      // A target directive covers itself and the module paths below it, nothing else.
      {"quorbin_lib=debug", Level::Debug, "quorbin_lib", true},
      {"quorbin_lib=debug", Level::Debug, "quorbin_lib::store::schema", true},
      {"quorbin_lib=debug", Level::Error, "quorbin_libx", false},
      {"quorbin_lib=debug", Level::Error, "quorbin_lib:store", false},
      {"quorbin_lib=debug", Level::Error, "hyper", false},
      {"quorbin_lib::store=trace", Level::Error, "quorbin_lib", false},
      // The longest covering target decides, in whatever order the directives stand.
      {"quorbin_lib=off,quorbin_lib::store=trace", Level::Trace, "quorbin_lib::store::schema", true},
      {"quorbin_lib=off,quorbin_lib::store=trace", Level::Error, "quorbin_lib::paste", false},
      {"quorbin_lib::store=trace,quorbin_lib=warn", Level::Info, "quorbin_lib::store", true},
      {"quorbin_lib::store=trace,quorbin_lib=warn", Level::Info, "quorbin_lib::storex", false},
      // A more specific directive wins over the bare level even when it is stricter.
      {"info,quorbin_lib=error", Level::Warn, "quorbin_lib::paste", false},
      {"info,quorbin_lib=error", Level::Warn, "hyper", true},
      // The later of two directives for one target holds.
      {"quorbin_lib=warn,quorbin_lib=trace", Level::Trace, "quorbin_lib", true},
      {"trace,error", Level::Warn, "hyper", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "variable " << (c.variable ? c.variable : "(unset)") << ", level "
                                    << int(c.level) << ", target " << c.target);
    EXPECT_EQ(filter_from_variable(c.variable).allows(c.level, c.target), c.passes);
  }
}

TEST(LogFilter, ParseNamesTheDirectiveThatFailed) {
  auto parsed = Filter::parse("info,quorbin_lib=loud");
  ASSERT_FALSE(parsed);
  EXPECT_EQ(parsed.error().message, "invalid log directive: quorbin_lib=loud");
  EXPECT_TRUE(Filter::parse("info,quorbin_lib=debug"));
}

TEST(LogFilter, EmptyFilterLetsNothingThrough) {
  Filter none;
  for (Level level : {Level::Error, Level::Warn, Level::Info, Level::Debug, Level::Trace})
    EXPECT_FALSE(none.allows(level, "quorbin_lib"));
}

}  // namespace
}  // namespace quorbin::log
