// Windows: the wide environment, so that a value outside the code page arrives whole.
#include "util/environment.hpp"

#include <cstdlib>

#include "util/utf8.hpp"

namespace quorbin::util {

std::optional<std::string> environment_variable(std::string_view name) {
  const std::wstring wide_name(name.begin(), name.end());  // names are ASCII
  const wchar_t* value = ::_wgetenv(wide_name.c_str());
  if (value == nullptr) return std::nullopt;
  const std::wstring_view text(value);
  return utf8::from_utf16_lossy(std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

}  // namespace quorbin::util
