#pragma once
// Text helpers for the simulation: names as Windows compares them, and journal arguments.
#include <string>
#include <string_view>

#include "os/win32/types.hpp"

namespace quorbin::os::sim {

// NULL reads as the empty text.
std::u16string wide(LPCWSTR text);
// Windows compares class and format names without regard to case.
bool same_name(std::u16string_view a, std::u16string_view b);
// A name for the journal: the text in UTF-8 and quotes, or NULL.
std::string quoted(LPCWSTR text);

}  // namespace quorbin::os::sim
