// Rich text read as plain text for a paste: from any bytes the text is valid UTF-8 without NUL
// characters, and printable text written as a document's body, its braces and backslashes
// escaped, behind a font table, comes back exactly as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "check.hpp"
#include "clipboard/rtf_text.hpp"
#include "os/sim/journal.hpp"
#include "util/utf8.hpp"

using quorbin::fuzz::check;
namespace clipboard = quorbin::clipboard;
namespace utf8 = quorbin::utf8;

namespace {

std::string printable_ascii(std::string_view input) {
  std::string out;
  for (char c : input)
    if (c >= 0x20 && c < 0x7F) out += c;
  return out;
}

std::string as_document(std::string_view body) {
  std::string document = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\f0 ";
  for (char c : body) {
    if (c == '\\' || c == '{' || c == '}') document += '\\';
    document += c;
  }
  return document + "}";
}

}  // namespace

// Code pages are read by the simulation, whose journal of calls would grow with every run;
// nothing here reads it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorbin::os::sim::journal_calling_thread(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string text = clipboard::rtf_document_text(input);
  check(utf8::is_valid(text), "the text is valid UTF-8");
  check(text.find('\0') == std::string::npos, "the text holds no NUL");

  std::string body = printable_ascii(input);
  check(clipboard::rtf_document_text(as_document(body)) == body, "an escaped body comes back as it was");
  return 0;
}
