#include "clipboard/rtf_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "os/win32.hpp"
#include "util/utf8.hpp"

namespace quorbin::clipboard {
namespace {

constexpr os::UINT kRtfDefaultCodePage = 1252;
constexpr std::u16string_view kRtfLineBreak = u"\r\n";
// Control words are at most 32 letters; longer runs are cut there, as readers do.
constexpr std::size_t kRtfMaxWordLength = 32;
// A parameter has at most ten digits; the rest of a longer number is text.
constexpr std::size_t kRtfMaxDigits = 10;

// Destinations that hold no text of the body.
constexpr std::array<std::string_view, 30> kRtfHiddenDestinations = {
    "fonttbl",   "colortbl",  "stylesheet", "info",       "pict",       "header",            "headerl",
    "headerr",   "headerf",   "footer",     "footerl",    "footerr",    "footerf",           "fldinst",
    "objdata",   "objclass",  "themedata",  "datastore",  "xmlnstbl",   "colorschememapping", "latentstyles",
    "listtable", "listoverridetable",       "rsidtbl",    "revtbl",     "filetbl",           "generator",
    "mmathPr",   "pgdsctbl",  "template"};

struct RtfNamedCharacter {
  std::string_view word;
  std::u16string_view text;
};

// Control words that stand for characters.
constexpr std::array<RtfNamedCharacter, 21> kRtfNamedCharacters = {{
    {"par", kRtfLineBreak},   {"line", kRtfLineBreak},  {"sect", kRtfLineBreak},   {"page", kRtfLineBreak},
    {"row", kRtfLineBreak},   {"nestrow", kRtfLineBreak}, {"tab", u"\t"},          {"cell", u"\t"},
    {"nestcell", u"\t"},      {"emdash", u"\u2014"},    {"endash", u"\u2013"},     {"emspace", u"\u2003"},
    {"enspace", u"\u2002"},   {"qmspace", u"\u2005"},   {"bullet", u"\u2022"},     {"lquote", u"\u2018"},
    {"rquote", u"\u2019"},    {"ldblquote", u"\u201C"}, {"rdblquote", u"\u201D"},  {"zwj", u"\u200D"},
    {"zwnj", u"\u200C"},
}};

struct RtfGroup {
  bool hidden = false;   // inside a destination whose text is not shown
  int fallback_count = 1;  // \uc: the characters that stand in for each \u character
};

bool rtf_is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool rtf_is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> rtf_hex_value(char c) {
  if (rtf_is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<std::u16string> decode_rtf_bytes(os::UINT code_page, std::string_view bytes) {
  const int size = static_cast<int>(bytes.size());
  const int needed = os::MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  if (needed <= 0) return std::nullopt;
  std::u16string text(static_cast<std::size_t>(needed), u'\0');
  if (os::MultiByteToWideChar(code_page, 0, bytes.data(), size, text.data(), needed) != needed) return std::nullopt;
  return text;
}

class RtfTextReader {
 public:
  explicit RtfTextReader(std::string_view rtf) : rtf_(rtf) {}

  std::string read() {
    while (at_ < rtf_.size() && !ended_) step();
    flush_bytes();
    return utf8::from_utf16_lossy(text_);
  }

 private:
  void step() {
    const char c = rtf_[at_++];
    switch (c) {
      case '{':
        flush_bytes();
        fallback_left_ = 0;
        {
          const RtfGroup inherited = current();
          groups_.push_back(inherited);
        }
        return;
      case '}':
        flush_bytes();
        fallback_left_ = 0;
        if (groups_.empty()) return;
        groups_.pop_back();
        ended_ = groups_.empty();
        return;
      case '\\': control(); return;
      case '\r':
      case '\n': return;  // line ends of the source are not text
      default:
        if (take_fallback()) return;
        byte(c);
    }
  }

  void control() {
    if (at_ >= rtf_.size()) return;
    const char c = rtf_[at_];
    if (rtf_is_letter(c)) {
      word();
      return;
    }
    ++at_;
    if (c == '\'') {
      hex_byte();
      return;
    }
    if (take_fallback()) return;
    switch (c) {
      case '{':
      case '}':
      case '\\': byte(c); return;
      case '*': current().hidden = true; return;
      case '~': character(u"\u00A0"); return;
      case '_': character(u"\u2011"); return;
      case '\r':
      case '\n': character(kRtfLineBreak); return;  // a backslash before a line end is \par
      default: return;                              // \- (optional hyphen), \| and the like show nothing
    }
  }

  void hex_byte() {
    std::optional<int> high = at_ < rtf_.size() ? rtf_hex_value(rtf_[at_]) : std::nullopt;
    std::optional<int> low = high && at_ + 1 < rtf_.size() ? rtf_hex_value(rtf_[at_ + 1]) : std::nullopt;
    if (!high || !low) return;  // not an escape: the characters after \' are read as they come
    at_ += 2;
    if (take_fallback()) return;
    byte(static_cast<char>(*high * 16 + *low));
  }

  void word() {
    const std::size_t start = at_;
    while (at_ < rtf_.size() && rtf_is_letter(rtf_[at_]) && at_ - start < kRtfMaxWordLength) ++at_;
    const std::string_view name = rtf_.substr(start, at_ - start);
    std::optional<std::int64_t> parameter = number();
    if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;  // the space that ends a control word
    flush_bytes();
    if (name == "bin") {
      // Binary data of that many bytes, never text, even as a fallback.
      const auto length = static_cast<std::size_t>(std::max<std::int64_t>(parameter.value_or(0), 0));
      at_ += std::min(length, rtf_.size() - at_);
      return;
    }
    if (name == "u" && parameter) {
      unicode(*parameter);
      return;
    }
    if (take_fallback()) return;
    act_on(name, parameter);
  }

  std::optional<std::int64_t> number() {
    const bool negative = at_ < rtf_.size() && rtf_[at_] == '-';
    const std::size_t digits_start = at_ + (negative ? 1 : 0);
    std::size_t end = digits_start;
    while (end < rtf_.size() && rtf_is_digit(rtf_[end]) && end - digits_start < kRtfMaxDigits) ++end;
    if (end == digits_start) return std::nullopt;
    std::int64_t value = 0;
    for (std::size_t i = digits_start; i < end; ++i) value = value * 10 + (rtf_[i] - '0');
    at_ = end;
    return negative ? -value : value;
  }

  void act_on(std::string_view name, std::optional<std::int64_t> parameter) {
    if (name == "uc") {
      current().fallback_count = static_cast<int>(std::clamp<std::int64_t>(parameter.value_or(1), 0, 255));
      return;
    }
    if (name == "ansicpg") {
      if (parameter && *parameter >= 0 && *parameter <= 0xFFFF) code_page_ = static_cast<os::UINT>(*parameter);
      return;
    }
    if (std::ranges::find(kRtfHiddenDestinations, name) != kRtfHiddenDestinations.end()) {
      current().hidden = true;
      return;
    }
    for (const auto& named : kRtfNamedCharacters)
      if (named.word == name) character(named.text);
  }

  void unicode(std::int64_t parameter) {
    if (!hidden() && parameter != 0 && parameter >= -32768 && parameter <= 65535)
      text_.push_back(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
    fallback_left_ = current().fallback_count;
  }

  // True when the character just read stands in for the last \u character and is skipped.
  bool take_fallback() {
    if (fallback_left_ == 0) return false;
    --fallback_left_;
    return true;
  }

  void byte(char c) {
    if (!hidden() && c != '\0') bytes_.push_back(c);
  }

  void character(std::u16string_view text) {
    if (hidden()) return;
    flush_bytes();
    text_ += text;
  }

  // Text bytes are gathered, so that the two bytes of a double-byte code page's character meet.
  void flush_bytes() {
    if (bytes_.empty()) return;
    if (std::ranges::all_of(bytes_, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      text_.append(bytes_.begin(), bytes_.end());
    } else if (auto decoded = decode_rtf_bytes(code_page_, bytes_)) {
      text_ += *decoded;
    } else if (auto western = decode_rtf_bytes(kRtfDefaultCodePage, bytes_)) {
      text_ += *western;
    } else {
      for (char c : bytes_) text_.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    }
    bytes_.clear();
  }

  // Text outside every group (a document without its braces) is read with the defaults.
  RtfGroup& current() { return groups_.empty() ? outside_ : groups_.back(); }
  bool hidden() const { return groups_.empty() ? outside_.hidden : groups_.back().hidden; }

  std::string_view rtf_;
  std::size_t at_ = 0;
  bool ended_ = false;
  std::vector<RtfGroup> groups_;
  RtfGroup outside_;
  int fallback_left_ = 0;
  os::UINT code_page_ = kRtfDefaultCodePage;
  std::string bytes_;
  std::u16string text_;
};

}  // namespace

std::string rtf_document_text(std::string_view rich_text) { return RtfTextReader(rich_text).read(); }

}  // namespace quorbin::clipboard
