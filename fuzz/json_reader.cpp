// The strict JSON reader: whatever it accepts is JSON that nlohmann's parser reads to the same
// value, and the value's compact text reads back to itself and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "check.hpp"
#include "util/json_reader.hpp"
#include "util/json_writer.hpp"

using quorbin::fuzz::check;
namespace json = quorbin::json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto value = json::read<nlohmann::json>(text);
  if (!value) return 0;

  auto reference = nlohmann::json::parse(text, nullptr, false);
  check(!reference.is_discarded(), "accepted text is JSON");
  check(reference == *value, "the value is the one nlohmann's parser reads");

  std::string compact = json::write_compact(*value);
  auto again = json::read<nlohmann::json>(compact);
  check(again.has_value(), "the compact text is accepted");
  check(*again == *value, "the compact text reads back to the value");
  check(json::write_compact(*again) == compact, "the value re-encodes the same");
  return 0;
}
