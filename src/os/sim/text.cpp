#include "os/sim/text.hpp"

#include <algorithm>

#include "util/utf8.hpp"

namespace quorbin::os::sim {
namespace {

char16_t fold(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

}  // namespace

std::u16string wide(LPCWSTR text) { return text ? std::u16string(text) : std::u16string(); }

bool same_name(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, [](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

std::string quoted(LPCWSTR text) { return text ? "\"" + utf8::from_utf16_lossy(text) + "\"" : "NULL"; }

}  // namespace quorbin::os::sim
