#include <gtest/gtest.h>

#include <string>

#include "os/win32.hpp"
#include "conformance/wine.hpp"

namespace quorbin::os {
namespace {

// The rows on CP_ACP assume a system whose ANSI code page is Windows-1252, as the simulated one
// is; elsewhere they are left out.

constexpr const char* kFlagsAccepted = "code pages accept flags that Windows refuses with ERROR_INVALID_FLAGS";
constexpr const char* kUtf8DefaultAccepted =
    "UTF-8 accepts a default character and its used flag, which Windows refuses";

// A conversion made with the size query first, as callers do; the error is GetLastError of a
// failure.
template <class String>
struct Outcome {
  String text;
  DWORD error = ERROR_SUCCESS;
};

Outcome<std::u16string> to_wide(UINT code_page, DWORD flags, const std::string& bytes) {
  int n = MultiByteToWideChar(code_page, flags, bytes.data(), int(bytes.size()), nullptr, 0);
  if (n == 0) return {{}, GetLastError()};
  std::u16string out(std::size_t(n), u'\0');
  EXPECT_EQ(MultiByteToWideChar(code_page, flags, bytes.data(), int(bytes.size()), out.data(), n), n);
  return {out};
}

Outcome<std::string> to_narrow(UINT code_page, DWORD flags, const std::u16string& text) {
  int n = WideCharToMultiByte(code_page, flags, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  if (n == 0) return {{}, GetLastError()};
  std::string out(std::size_t(n), '\0');
  EXPECT_EQ(WideCharToMultiByte(code_page, flags, text.data(), int(text.size()), out.data(), n, nullptr, nullptr), n);
  return {out};
}

template <class Cases, class Convert>
void check(const Cases& cases, Convert convert) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.code_page == CP_ACP && !testing::ansi_is_1252()) continue;
    if (c.wine_differs && testing::wine_differs(c.wine_differs)) continue;
    SetLastError(ERROR_SUCCESS);
    auto got = convert(c.code_page, c.flags, c.in);
    EXPECT_EQ(got.error, c.error);
    EXPECT_EQ(got.text, c.out);
  }
}

struct ToWideCase {
  const char* name;
  UINT code_page;
  DWORD flags;
  std::string in;
  std::u16string out;
  DWORD error;
  const char* wine_differs = nullptr;  // why Wine answers this row otherwise
};

TEST(TextConversion, MultiByteToWideCharCases) {
  const ToWideCase cases[] = {
      {"ascii and accents", CP_UTF8, 0, "h\xC3\xA9llo", u"h\u00E9llo", ERROR_SUCCESS},
      {"astral character is a pair", CP_UTF8, 0, "\xF0\x9F\x98\x80", u"\U0001F600", ERROR_SUCCESS},
      {"embedded NUL is kept", CP_UTF8, 0, std::string("a\0b", 3), std::u16string(u"a\0b", 3), ERROR_SUCCESS},
      {"invalid byte is replaced", CP_UTF8, 0, "a\xFF" "b", u"a\uFFFD" "b", ERROR_SUCCESS},
      {"invalid byte refused", CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF" "b", u"", ERROR_NO_UNICODE_TRANSLATION},
      {"encoded surrogate refused", CP_UTF8, MB_ERR_INVALID_CHARS, "\xED\xA0\x80", u"", ERROR_NO_UNICODE_TRANSLATION},
      {"overlong form refused", CP_UTF8, MB_ERR_INVALID_CHARS, "\xC0\xAF", u"", ERROR_NO_UNICODE_TRANSLATION},
      {"truncated sequence refused", CP_UTF8, MB_ERR_INVALID_CHARS, "ab\xE2\x82", u"", ERROR_NO_UNICODE_TRANSLATION},
      {"valid text passes the strict flag", CP_UTF8, MB_ERR_INVALID_CHARS, "\xE2\x82\xAC", u"\u20AC", ERROR_SUCCESS},
      {"UTF-8 takes no other flag", CP_UTF8, MB_PRECOMPOSED, "abc", u"", ERROR_INVALID_FLAGS, kFlagsAccepted},
      {"1252 punctuation", CP_ACP, 0, "\x80\x96\x99", u"\u20AC\u2013\u2122", ERROR_SUCCESS},
      {"1252 Latin-1 half", CP_ACP, 0, "\xE9\xFF\xA0", u"\u00E9\u00FF\u00A0", ERROR_SUCCESS},
      {"1252 undefined bytes map to C1", CP_ACP, MB_ERR_INVALID_CHARS, "\x81\x9D", u"\u0081\u009D", ERROR_SUCCESS},
      {"unknown code page", 12345, 0, "abc", u"", ERROR_INVALID_PARAMETER},
  };
  check(cases, to_wide);
}

// Code pages named by number, as a rich-text document names its own.
TEST(TextConversion, MultiByteToWideCharReadsCodePagesNamedByNumber) {
  const ToWideCase cases[] = {
      {"1252 by number", 1252, 0, "\x80\xE9\x99", u"\u20AC\u00E9\u2122", ERROR_SUCCESS},
      {"1251 Cyrillic", 1251, 0, "\xCF\xF0\xE8\xE2\xE5\xF2", u"\u041F\u0440\u0438\u0432\u0435\u0442", ERROR_SUCCESS},
      {"1250 Central European", 1250, 0, "\x8A\xE8", u"\u0160\u010D", ERROR_SUCCESS},
      {"932 double-byte", 932, 0, "a\x82\xA0", u"a\u3042", ERROR_SUCCESS},
  };
  check(cases, to_wide);
}

TEST(TextConversion, WideCharToMultiByteCases) {
  struct Case {
    const char* name;
    UINT code_page;
    DWORD flags;
    std::u16string in;
    std::string out;
    DWORD error;
    const char* wine_differs = nullptr;
  } cases[] = {
      {"accents", CP_UTF8, 0, u"h\u00E9llo", "h\xC3\xA9llo", ERROR_SUCCESS},
      {"surrogate pair", CP_UTF8, 0, u"\U0001F600", "\xF0\x9F\x98\x80", ERROR_SUCCESS},
      {"lone surrogate is replaced", CP_UTF8, 0, std::u16string{u'a', char16_t(0xD800), u'b'}, "a\xEF\xBF\xBD" "b",
       ERROR_SUCCESS},
      {"lone surrogate refused", CP_UTF8, WC_ERR_INVALID_CHARS, std::u16string{u'a', char16_t(0xDC00)}, "",
       ERROR_NO_UNICODE_TRANSLATION},
      {"UTF-8 takes no best-fit flag", CP_UTF8, WC_NO_BEST_FIT_CHARS, u"abc", "", ERROR_INVALID_FLAGS, kFlagsAccepted},
      {"1252 round trip", CP_ACP, 0, u"\u20AC\u00E9\u2122", "\x80\xE9\x99", ERROR_SUCCESS},
      {"1252 has no such character", CP_ACP, 0, u"a\u4E2D", "a?", ERROR_SUCCESS},
      {"1252 takes no strict flag", CP_ACP, WC_ERR_INVALID_CHARS, u"abc", "", ERROR_INVALID_FLAGS, kFlagsAccepted},
  };
  check(cases, to_narrow);
}

TEST(TextConversion, SizeQueryShortBufferAndTerminator) {
  const char* text = "h\xC3\xA9llo";
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0), 6);  // the terminator counts
  WCHAR buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, 6, buffer, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  // An explicit length converts exactly that much and writes no terminator of its own.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, 6, buffer, 5), 5);
  EXPECT_EQ(std::u16string_view(buffer, 6), u"h\u00E9llo#");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, text, -1, buffer, 8), 6);
  EXPECT_EQ(buffer[5], u'\0');

  char narrow[4];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u00E9\u00E9", 2, narrow, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u00E9\u00E9", -1, nullptr, 0, nullptr, nullptr), 5);
}

TEST(TextConversion, BadArgumentsFailWithInvalidParameter) {
  WCHAR wide[4];
  char narrow[4];
  BOOL used = FALSE;
  struct Case {
    const char* name;
    int result;
    const char* wine_differs = nullptr;
  } cases[] = {
      {"zero input length", MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 4)},
      {"null input", MultiByteToWideChar(CP_UTF8, 0, nullptr, 3, wide, 4)},
      {"negative output size", MultiByteToWideChar(CP_UTF8, 0, "a", 1, wide, -2)},
      {"null output with a size", MultiByteToWideChar(CP_UTF8, 0, "a", 1, nullptr, 4)},
      {"default char with UTF-8", WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 4, "?", nullptr),
       kUtf8DefaultAccepted},
      {"used flag with UTF-8", WideCharToMultiByte(CP_UTF8, 0, u"a", 1, narrow, 4, nullptr, &used),
       kUtf8DefaultAccepted},
      {"zero wide length", WideCharToMultiByte(CP_UTF8, 0, u"a", 0, narrow, 4, nullptr, nullptr)},
  };
  for (const auto& c : cases) {
    if (c.wine_differs && testing::wine_differs(c.wine_differs)) continue;
    EXPECT_EQ(c.result, 0) << c.name;
  }
  SetLastError(ERROR_SUCCESS);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(TextConversion, AnsiDefaultCharacterIsReported) {
  if (!testing::ansi_is_1252()) GTEST_SKIP() << "the characters are chosen by what Windows-1252 holds";
  char out[4] = {};
  BOOL used = FALSE;
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, u"x\u03A9", 2, out, 4, "#", &used), 2);
  EXPECT_EQ(std::string(out, 2), "x#");
  EXPECT_TRUE(used);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u00E9", 1, out, 4, nullptr, &used), 1);
  EXPECT_FALSE(used);
}

}  // namespace
}  // namespace quorbin::os
