// MultiByteToWideChar and WideCharToMultiByte for CP_UTF8 and CP_ACP (Windows-1252), and
// MultiByteToWideChar also for the code pages named by number (os/sim/named_codepages.hpp). Invalid
// input is replaced with U+FFFD, or with the *_ERR_INVALID_CHARS flag fails with
// ERROR_NO_UNICODE_TRANSLATION; a zero output size asks for the size; a short buffer fails with
// ERROR_INSUFFICIENT_BUFFER. The journal records sizes and flags, never the text.
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "os/sim/ansi_codepage.hpp"
#include "os/sim/failure.hpp"
#include "os/sim/journal.hpp"
#include "os/sim/named_codepages.hpp"
#include "os/win32/errors.hpp"
#include "os/win32/strings.hpp"
#include "util/utf8.hpp"

namespace quorbin::os {
namespace {

// The input a length describes: -1 takes the terminator along; 0 and other negatives are invalid.
template <class Char>
std::optional<std::basic_string_view<Char>> input_of(const Char* text, int length) {
  if (text == nullptr || length == 0 || length < -1) return std::nullopt;
  if (length == -1) return std::basic_string_view<Char>(text, std::char_traits<Char>::length(text) + 1);
  return std::basic_string_view<Char>(text, static_cast<std::size_t>(length));
}

bool valid_output(const void* input, const void* output, int capacity) {
  return capacity >= 0 && (capacity == 0 || output != nullptr) && input != output;
}

template <class Char>
int deliver(const std::basic_string<Char>& out, Char* destination, int capacity) {
  if (out.size() > static_cast<std::size_t>(INT_MAX)) return sim::failed(ERROR_INSUFFICIENT_BUFFER, 0);
  const int size = static_cast<int>(out.size());
  if (capacity == 0) return size;
  if (size > capacity) return sim::failed(ERROR_INSUFFICIENT_BUFFER, 0);
  std::copy(out.begin(), out.end(), destination);
  return size;
}

bool has_unpaired_surrogate(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      ++i;
    else if (u >= 0xD800 && u <= 0xDFFF)
      return true;
  }
  return false;
}

}  // namespace

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, const char* lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar) {
  if (sim::enter("MultiByteToWideChar", fmt::format("{}, {:#x}, {}, {}", CodePage, dwFlags, cbMultiByte, cchWideChar)))
    return 0;
  auto input = input_of(lpMultiByteStr, cbMultiByte);
  if (!input || !valid_output(lpMultiByteStr, lpWideCharStr, cchWideChar)) return sim::failed(ERROR_INVALID_PARAMETER, 0);
  std::u16string out;
  if (CodePage == CP_UTF8) {
    if (dwFlags & ~MB_ERR_INVALID_CHARS) return sim::failed(ERROR_INVALID_FLAGS, 0);
    if ((dwFlags & MB_ERR_INVALID_CHARS) && !utf8::is_valid(*input)) return sim::failed(ERROR_NO_UNICODE_TRANSLATION, 0);
    out = utf8::to_utf16(*input);
  } else if (CodePage == CP_ACP) {
    if (dwFlags & ~(MB_PRECOMPOSED | MB_ERR_INVALID_CHARS)) return sim::failed(ERROR_INVALID_FLAGS, 0);
    out = sim::utf16_from_ansi(*input);
  } else {
    auto decoded = sim::decode_named_code_page(CodePage, *input, (dwFlags & MB_ERR_INVALID_CHARS) != 0);
    if (!decoded) return sim::failed(ERROR_INVALID_PARAMETER, 0);
    if (dwFlags & ~(MB_PRECOMPOSED | MB_ERR_INVALID_CHARS)) return sim::failed(ERROR_INVALID_FLAGS, 0);
    if (decoded->invalid) return sim::failed(ERROR_NO_UNICODE_TRANSLATION, 0);
    out = std::move(decoded->text);
  }
  return deliver(out, lpWideCharStr, cchWideChar);
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar, char* lpMultiByteStr,
                        int cbMultiByte, const char* lpDefaultChar, BOOL* lpUsedDefaultChar) {
  if (sim::enter("WideCharToMultiByte", fmt::format("{}, {:#x}, {}, {}", CodePage, dwFlags, cchWideChar, cbMultiByte)))
    return 0;
  auto input = input_of(lpWideCharStr, cchWideChar);
  if (!input || !valid_output(lpWideCharStr, lpMultiByteStr, cbMultiByte)) return sim::failed(ERROR_INVALID_PARAMETER, 0);
  std::string out;
  if (CodePage == CP_UTF8) {
    if (dwFlags & ~WC_ERR_INVALID_CHARS) return sim::failed(ERROR_INVALID_FLAGS, 0);
    // UTF-8 can write every character, so there is no default character to ask for.
    if (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr) return sim::failed(ERROR_INVALID_PARAMETER, 0);
    if ((dwFlags & WC_ERR_INVALID_CHARS) && has_unpaired_surrogate(*input)) return sim::failed(ERROR_NO_UNICODE_TRANSLATION, 0);
    out = utf8::from_utf16_lossy(*input);
  } else if (CodePage == CP_ACP) {
    if (dwFlags & ~WC_NO_BEST_FIT_CHARS) return sim::failed(ERROR_INVALID_FLAGS, 0);
    bool used = false;
    out = sim::ansi_from_utf16(*input, lpDefaultChar ? *lpDefaultChar : '?', &used);
    if (lpUsedDefaultChar) *lpUsedDefaultChar = used ? TRUE : FALSE;
  } else {
    return sim::failed(ERROR_INVALID_PARAMETER, 0);
  }
  return deliver(out, lpMultiByteStr, cbMultiByte);
}

}  // namespace quorbin::os
