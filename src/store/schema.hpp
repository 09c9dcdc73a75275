#pragma once
// The schema of quorbin.db, kept in PRAGMA user_version and brought forward by numbered steps.
#include <span>
#include <string_view>

#include "store/sqlite.hpp"
#include "util/error.hpp"

namespace quorbin::store {

inline constexpr int SCHEMA_VERSION = 4;

struct MigrationStep {
  int version;  // user_version once the step has run
  std::span<const std::string_view> statements;
};

// Steps 1 to SCHEMA_VERSION, in order.
std::span<const MigrationStep> migration_steps();

// Runs one step as one transaction that also writes its version, so the schema and the version
// never disagree: on any failure both stay as they were.
Result<void> run_migration_step(Database& db, const MigrationStep& step);

// Runs the steps after the database's version up to `target` (all of them from a version of 0
// or less; none from a version at or beyond `target`) and logs what happened.
Result<void> migrate(Database& db, int target = SCHEMA_VERSION);

}  // namespace quorbin::store
