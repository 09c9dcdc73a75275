#include "host/handover_wire.hpp"

#include <cstdint>
#include <optional>

namespace quorbin::host {
namespace {

constexpr std::string_view kMagic = "QBI1";

void put_number(std::string& out, std::size_t number) {
  auto value = std::uint32_t(number);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(char((value >> shift) & 0xFF));
}

void put_text(std::string& out, std::string_view text) {
  put_number(out, text.size());
  out.append(text);
}

}  // namespace

std::string encode_handover(const Handover& handover) {
  std::string out(kMagic);
  put_number(out, handover.arguments.size());
  for (const auto& argument : handover.arguments) put_text(out, argument);
  put_text(out, handover.working_folder);
  return out;
}

namespace {

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  std::optional<std::uint32_t> number() {
    if (rest_.size() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t(std::uint8_t(rest_[i])) << (8 * i);
    rest_.remove_prefix(4);
    return value;
  }
  std::optional<std::string> text() {
    auto size = number();
    if (!size || *size > rest_.size()) return std::nullopt;
    std::string value(rest_.substr(0, *size));
    rest_.remove_prefix(*size);
    return value;
  }
  bool at_end() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

}  // namespace

Result<Handover> decode_handover(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return fail("not a hand-over");
  Reader reader(bytes.substr(kMagic.size()));
  auto count = reader.number();
  if (!count) return fail("truncated hand-over");
  Handover handover;
  for (std::uint32_t i = 0; i < *count; ++i) {
    auto argument = reader.text();
    if (!argument) return fail("truncated hand-over");
    handover.arguments.push_back(std::move(*argument));
  }
  auto folder = reader.text();
  if (!folder) return fail("truncated hand-over");
  if (!reader.at_end()) return fail("trailing bytes after the hand-over");
  handover.working_folder = std::move(*folder);
  return handover;
}

}  // namespace quorbin::host
