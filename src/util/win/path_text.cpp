// Windows: a path is UTF-16, converted here by the program's own lenient codec; the C++ library's
// conversion throws on an unpaired surrogate, which a file name may hold.
#include "util/path_text.hpp"

#include "util/utf8.hpp"

namespace quorbin::util {

std::filesystem::path path_from_utf8(std::string_view text) {
  const std::u16string wide = utf8::to_utf16(text);
  return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
}

std::string path_to_utf8(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  return utf8::from_utf16_lossy(std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

}  // namespace quorbin::util
