#include "os/sim/synthesis.hpp"

#include <algorithm>
#include <cstring>

#include "os/sim/blocks.hpp"
#include "os/sim/codepages.hpp"
#include "os/sim/gdi_internal.hpp"
#include "os/win32/clipboard.hpp"

namespace quorbin::os::sim {
namespace {

// Each format, then the formats it can be made from, in order of preference.
struct Rule {
  UINT format;
  UINT first;
  UINT second;
};
constexpr Rule kRules[] = {
    {CF_TEXT, CF_OEMTEXT, CF_UNICODETEXT}, {CF_OEMTEXT, CF_UNICODETEXT, CF_TEXT}, {CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT},
    {CF_BITMAP, CF_DIB, CF_DIBV5},         {CF_DIB, CF_BITMAP, CF_DIBV5},         {CF_DIBV5, CF_BITMAP, CF_DIB},
};

// English (United States).
constexpr DWORD kLocale = 0x0409;

bool present_in(const std::vector<ClipFormat>& formats, UINT id) {
  return std::any_of(formats.begin(), formats.end(), [&](const ClipFormat& f) { return f.id == id; });
}

CodePage page_of(UINT format) { return format == CF_OEMTEXT ? CodePage::Oem : CodePage::Ansi; }

std::vector<BYTE> bytes_of(const std::string& s) { return std::vector<BYTE>(s.begin(), s.end()); }

std::vector<BYTE> bytes_of(const std::u16string& s) {
  std::vector<BYTE> out(s.size() * 2);
  std::memcpy(out.data(), s.data(), out.size());
  return out;
}

std::u16string units_of(const std::vector<BYTE>& bytes) {
  std::u16string out(bytes.size() / 2, 0);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  return out;
}

// The whole block converts, terminator and all, as Windows does.
std::vector<BYTE> convert_text(UINT format, UINT from, const std::vector<BYTE>& source) {
  std::string narrow(source.begin(), source.end());
  if (format == CF_UNICODETEXT) return bytes_of(from_code_page(narrow, page_of(from)));
  if (from == CF_UNICODETEXT) return bytes_of(to_code_page(units_of(source), page_of(format)));
  return bytes_of(to_code_page(from_code_page(narrow, page_of(from)), page_of(format)));
}

HANDLE convert_bitmap(UINT format, UINT from, HANDLE source) {
  HBITMAP bitmap = nullptr;
  if (from == CF_BITMAP) {
    bitmap = static_cast<HBITMAP>(source);
  } else if (auto dib = read_block(source)) {
    bitmap = bitmap_from_packed_dib(*dib);
  }
  if (!bitmap || format == CF_BITMAP) return bitmap;
  auto packed = packed_dib_from_bitmap(bitmap, format == CF_DIBV5 ? DibHeader::V5 : DibHeader::Info);
  if (from != CF_BITMAP) delete_bitmap(bitmap);
  return packed ? new_block(*packed) : nullptr;
}

bool text_format(UINT format) { return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT; }

}  // namespace

std::vector<Synthesis> formats_to_synthesise(const std::vector<ClipFormat>& present) {
  std::vector<Synthesis> out;
  for (const Rule& r : kRules) {
    if (present_in(present, r.format)) continue;
    if (present_in(present, r.first))
      out.push_back({r.format, r.first});
    else if (present_in(present, r.second))
      out.push_back({r.format, r.second});
  }
  return out;
}

HANDLE synthesise(UINT format, UINT from, HANDLE source) {
  if (!text_format(format)) return convert_bitmap(format, from, source);
  auto bytes = read_block(source);
  return bytes ? new_block(convert_text(format, from, *bytes)) : nullptr;
}

HANDLE locale_block() {
  BYTE bytes[sizeof kLocale];
  std::memcpy(bytes, &kLocale, sizeof kLocale);
  return new_block(bytes);
}

}  // namespace quorbin::os::sim
