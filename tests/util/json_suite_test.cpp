// The parsing cases of JSONTestSuite: files named y_* must be accepted, n_* refused, and i_* may
// go either way but must not crash or hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "util/json_reader.hpp"

namespace quorbin::json {
namespace {

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(JsonTestSuite, AcceptsEveryValidAndRefusesEveryInvalidDocument) {
  std::filesystem::path dir = std::filesystem::path(QUORBIN_SHARED_DIR) / "testdata" / "jsontestsuite";
  int accepted = 0, refused = 0, either = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".json") continue;
    auto value = read<nlohmann::json>(contents(entry.path()));
    if (name.starts_with("y_")) {
      EXPECT_TRUE(value) << name << ": " << value.error().message;
      ++accepted;
    } else if (name.starts_with("n_")) {
      EXPECT_FALSE(value) << name << " was accepted";
      ++refused;
    } else {
      ++either;
    }
  }
  // The whole suite was there to read.
  EXPECT_EQ(accepted, 95);
  EXPECT_EQ(refused, 188);
  EXPECT_EQ(either, 35);
}

}  // namespace
}  // namespace quorbin::json
