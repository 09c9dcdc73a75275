#pragma once
// The simulated system's ANSI code page, Windows-1252: the bytes of CF_TEXT, which the clipboard
// synthesises from CF_UNICODETEXT and back.
#include <string>
#include <string_view>

namespace quorbin::os::sim {

// Every byte has a character: 0x80-0x9F are the code page's punctuation and letters, the five
// bytes it leaves undefined stand for the C1 controls of the same value, the rest is Latin-1.
std::u16string utf16_from_ansi(std::string_view bytes);

// Each UTF-16 unit the code page cannot hold becomes `replacement`; `replaced`, when given, tells
// whether that happened. No best-fit mapping: a letter with a foreign accent is replaced too.
std::string ansi_from_utf16(std::u16string_view text, char replacement = '?', bool* replaced = nullptr);

}  // namespace quorbin::os::sim
