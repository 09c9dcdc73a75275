#pragma once
// The code pages a program names by number beyond CP_ACP and CP_UTF8 (a rich-text document's
// \ansicpg, say): Windows-1252 with the simulated system's own table, the others through ICU's
// converters, which hold the same mappings as Windows.
#include <optional>
#include <string>
#include <string_view>

#include "os/win32/types.hpp"

namespace quorbin::os::sim {

struct NamedDecode {
  std::u16string text;
  bool invalid = false;  // a byte sequence the code page does not map (only reported when strict)
};

// Nullopt when the code page is not known. Strict: an unmapped sequence makes `invalid` true;
// otherwise it becomes the converter's substitute character.
std::optional<NamedDecode> decode_named_code_page(UINT code_page, std::string_view bytes, bool strict);

}  // namespace quorbin::os::sim
