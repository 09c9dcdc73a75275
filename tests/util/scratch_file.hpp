#pragma once
// A path in a folder of the running test's own, which no other test writes into.
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace quorbin::test {

inline std::filesystem::path scratch_file(std::string_view name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  auto folder = std::filesystem::path(::testing::TempDir()) / test->name();
  std::filesystem::create_directories(folder);
  return folder / name;
}

}  // namespace quorbin::test
