#include "util/os_error_form.hpp"

#include <fmt/format.h>

#include "util/utf8.hpp"

namespace quorbin::util {

std::string os_error_form(std::uint32_t code, std::u16string_view message) {
  while (!message.empty() && (message.back() == u'\r' || message.back() == u'\n' || message.back() == u' '))
    message.remove_suffix(1);
  const std::string text = message.empty() ? fmt::format("Unknown error {:#x}", code) : utf8::from_utf16_lossy(message);
  return fmt::format("OSError ({}): {}", code, text);
}

}  // namespace quorbin::util
