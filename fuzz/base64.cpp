// Base64: decoding is strict, so a text it accepts is the canonical encoding of what it decodes
// to; and the encoding of any bytes decodes back to them.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "check.hpp"
#include "util/base64.hpp"

using quorbin::fuzz::check;
namespace base64 = quorbin::base64;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  std::string encoded = base64::encode(bytes);
  check(encoded.size() == (size + 2) / 3 * 4, "the encoding has four symbols per three bytes, padded");
  auto decoded = base64::decode(encoded);
  check(decoded.has_value(), "the encoding decodes");
  check(std::ranges::equal(*decoded, bytes), "the encoding decodes to the bytes");

  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto accepted = base64::decode(text)) check(base64::encode(*accepted) == text, "accepted text re-encodes the same");
  return 0;
}
