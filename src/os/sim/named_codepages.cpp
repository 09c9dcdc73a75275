#include "os/sim/named_codepages.hpp"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <cstdint>
#include <memory>
#include <string>

#include "os/sim/ansi_codepage.hpp"

namespace quorbin::os::sim {
namespace {

constexpr UINT kWindows1252 = 1252;

struct ConverterClose {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

// ICU knows Windows' code pages as "windows-N" (the 125x family, 874, 932, 936, 949, 950) or,
// for the older DOS and IBM ones, as "cpN".
Converter open_converter(UINT code_page) {
  for (const char* prefix : {"windows-", "cp"}) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string name = prefix + std::to_string(code_page);
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_SUCCESS(status) && converter) return converter;
  }
  return nullptr;
}

}  // namespace

std::optional<NamedDecode> decode_named_code_page(UINT code_page, std::string_view bytes, bool strict) {
  if (code_page == kWindows1252) return NamedDecode{utf16_from_ansi(bytes)};
  Converter converter = open_converter(code_page);
  if (!converter || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  if (strict) ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  const auto size = static_cast<int32_t>(bytes.size());
  // The size first; an unmapped sequence already fails it when strict.
  status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter.get(), nullptr, 0, bytes.data(), size, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return NamedDecode{{}, true};
  std::u16string text(static_cast<std::size_t>(length), u'\0');
  status = U_ZERO_ERROR;
  ucnv_toUChars(converter.get(), text.data(), length, bytes.data(), size, &status);
  if (U_FAILURE(status)) return NamedDecode{{}, true};
  return NamedDecode{std::move(text)};
}

}  // namespace quorbin::os::sim
