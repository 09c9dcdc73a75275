#pragma once
// The form in which the program quotes an operating-system error: the category "OSError", the
// Windows error code in parentheses, a colon, a blank and the system's text for that code, as in
// "OSError (5): Access is denied.". The lowest layer holds it, so that its own Windows files quote
// the system's errors as the rest of the program does.
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbin::util {

// `message` is the system's text for `code` as FormatMessageW wrote it: the line break and blanks
// it ends with are dropped, and an empty one names the code alone.
std::string os_error_form(std::uint32_t code, std::u16string_view message);

}  // namespace quorbin::util
