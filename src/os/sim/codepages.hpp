#pragma once
// The code pages of the simulated system: Windows-1252 for ANSI text, 437 for OEM text.
#include <string>
#include <string_view>

namespace quorbin::os::sim {

enum class CodePage { Ansi, Oem };

// One byte per UTF-16 unit, a surrogate pair giving one byte; what the page lacks becomes '?'.
std::string to_code_page(std::u16string_view text, CodePage page);
std::u16string from_code_page(std::string_view bytes, CodePage page);

}  // namespace quorbin::os::sim
