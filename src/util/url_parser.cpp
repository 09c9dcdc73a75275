// The basic URL parser's state machine, without the state override that only the setters of a
// browser's URL object use, and with UTF-8 as the only encoding.
#include "util/url.hpp"
#include "util/url_percent.hpp"
#include "util/utf8.hpp"

namespace quorbin::url {
namespace {

constexpr char32_t kEof = 0xFFFFFFFF;

enum class State {
  SchemeStart,
  Scheme,
  NoScheme,
  SpecialRelativeOrAuthority,
  PathOrAuthority,
  Relative,
  RelativeSlash,
  SpecialAuthoritySlashes,
  SpecialAuthorityIgnoreSlashes,
  Authority,
  Host,
  Port,
  File,
  FileSlash,
  FileHost,
  PathStart,
  Path,
  OpaquePath,
  Query,
  Fragment,
};

bool is_ascii_alpha(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_ascii_digit(char32_t c) { return c >= '0' && c <= '9'; }
char32_t ascii_lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

std::u32string code_points(std::string_view input) {
  std::string text = utf8::decode_lossy(input);
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(utf8::next(text, pos));
  // Leading and trailing C0 controls and spaces go, and so does every tab and newline.
  std::size_t begin = 0, end = out.size();
  while (begin < end && out[begin] <= 0x20) ++begin;
  while (end > begin && out[end - 1] <= 0x20) --end;
  std::u32string cleaned;
  for (std::size_t i = begin; i < end; ++i)
    if (out[i] != '\t' && out[i] != '\n' && out[i] != '\r') cleaned.push_back(out[i]);
  return cleaned;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(static_cast<unsigned char>(a[i])) != static_cast<char32_t>(b[i])) return false;
  return true;
}

bool is_single_dot(std::string_view segment) { return segment == "." || equals_ignoring_case(segment, "%2e"); }

bool is_double_dot(std::string_view segment) {
  return segment == ".." || equals_ignoring_case(segment, ".%2e") || equals_ignoring_case(segment, "%2e.") ||
         equals_ignoring_case(segment, "%2e%2e");
}

bool is_windows_drive_letter(std::string_view text) {
  return text.size() == 2 && is_ascii_alpha(static_cast<unsigned char>(text[0])) && (text[1] == ':' || text[1] == '|');
}

bool is_normalized_windows_drive_letter(std::string_view text) { return is_windows_drive_letter(text) && text[1] == ':'; }

}  // namespace

class Parser {
 public:
  Parser(std::string_view input, const Url* base) : in_(code_points(input)), base_(base) {}

  Result<Url> run() {
    for (;; ++p_) {
      if (auto step = dispatch(); !step) return std::unexpected(step.error());
      if (p_ >= static_cast<std::ptrdiff_t>(in_.size())) return std::move(url_);
    }
  }

 private:
  char32_t c() const { return p_ >= 0 && p_ < static_cast<std::ptrdiff_t>(in_.size()) ? in_[p_] : kEof; }

  bool remaining_starts_with(char32_t next) const {
    auto i = p_ + 1;
    return i < static_cast<std::ptrdiff_t>(in_.size()) && in_[i] == next;
  }

  // The code points from the pointer on begin with a drive letter that is followed by nothing or
  // by a delimiter ("c:", "c|/", but not "c:a").
  bool rest_starts_with_windows_drive_letter() const {
    auto n = static_cast<std::ptrdiff_t>(in_.size()) - p_;
    if (n < 2 || !is_ascii_alpha(in_[p_]) || (in_[p_ + 1] != ':' && in_[p_ + 1] != '|')) return false;
    if (n == 2) return true;
    char32_t third = in_[p_ + 2];
    return third == '/' || third == '\\' || third == '?' || third == '#';
  }

  bool special() const { return is_special_scheme(url_.scheme_); }
  bool is_special_backslash() const { return special() && c() == '\\'; }
  // The end of an authority, host or port.
  bool at_authority_end() const {
    char32_t ch = c();
    return ch == kEof || ch == '/' || ch == '?' || ch == '#' || is_special_backslash();
  }

  void shorten_path() {
    auto& path = url_.path_;
    if (url_.scheme_ == "file" && path.size() == 1 && is_normalized_windows_drive_letter(path[0])) return;
    if (!path.empty()) path.pop_back();
  }

  // The current code point is read again in the next state.
  void reconsume(State next) {
    state_ = next;
    --p_;
  }

  void start_query() {
    url_.query_ = std::string();
    state_ = State::Query;
  }
  void start_fragment() {
    url_.fragment_ = std::string();
    state_ = State::Fragment;
  }

  void copy_authority_from_base() {
    url_.username_ = base_->username_;
    url_.password_ = base_->password_;
    url_.host_ = base_->host_;
    url_.port_ = base_->port_;
  }

  // A reference without authority takes the base's path and query: "?" and "#" replace only what
  // follows them, and anything else continues with a path relative to the base's. True in that
  // last case, with the query dropped.
  bool continues_base_path() {
    url_.path_ = base_->path_;
    url_.query_ = base_->query_;
    if (c() == '?') {
      start_query();
    } else if (c() == '#') {
      start_fragment();
    } else if (c() != kEof) {
      url_.query_.reset();
      return true;
    }
    return false;
  }

  Result<> parse_buffer_as_host() {
    auto host = parse_host(buffer_, !special());
    if (!host) return std::unexpected(host.error());
    url_.host_ = std::move(*host);
    buffer_.clear();
    return {};
  }

  Result<> dispatch() {
    switch (state_) {
      case State::SchemeStart: return scheme_start();
      case State::Scheme: return scheme();
      case State::NoScheme: return no_scheme();
      case State::SpecialRelativeOrAuthority: return special_relative_or_authority();
      case State::PathOrAuthority: return path_or_authority();
      case State::Relative: return relative();
      case State::RelativeSlash: return relative_slash();
      case State::SpecialAuthoritySlashes: return special_authority_slashes();
      case State::SpecialAuthorityIgnoreSlashes: return special_authority_ignore_slashes();
      case State::Authority: return authority();
      case State::Host: return host();
      case State::Port: return port();
      case State::File: return file();
      case State::FileSlash: return file_slash();
      case State::FileHost: return file_host();
      case State::PathStart: return path_start();
      case State::Path: return path();
      case State::OpaquePath: return opaque_path();
      case State::Query: return query();
      case State::Fragment: return fragment();
    }
    return {};
  }

  Result<> scheme_start() {
    if (is_ascii_alpha(c())) {
      buffer_.push_back(static_cast<char>(ascii_lower(c())));
      state_ = State::Scheme;
    } else {
      reconsume(State::NoScheme);
    }
    return {};
  }

  Result<> scheme() {
    char32_t ch = c();
    if (is_ascii_alpha(ch) || is_ascii_digit(ch) || ch == '+' || ch == '-' || ch == '.') {
      buffer_.push_back(static_cast<char>(ascii_lower(ch)));
    } else if (ch == ':') {
      url_.scheme_ = std::move(buffer_);
      buffer_.clear();
      if (url_.scheme_ == "file") {
        state_ = State::File;
      } else if (special() && base_ && base_->scheme_ == url_.scheme_) {
        state_ = State::SpecialRelativeOrAuthority;
      } else if (special()) {
        state_ = State::SpecialAuthoritySlashes;
      } else if (remaining_starts_with('/')) {
        state_ = State::PathOrAuthority;
        ++p_;
      } else {
        url_.opaque_path_ = std::string();
        state_ = State::OpaquePath;
      }
    } else {
      // Not a scheme after all: read the whole input again as a reference without one.
      buffer_.clear();
      state_ = State::NoScheme;
      p_ = -1;
    }
    return {};
  }

  Result<> no_scheme() {
    if (!base_ || (base_->opaque_path_ && c() != '#')) return fail("relative URL without a usable base");
    if (base_->opaque_path_) {
      url_.scheme_ = base_->scheme_;
      url_.opaque_path_ = base_->opaque_path_;
      url_.query_ = base_->query_;
      start_fragment();
    } else {
      reconsume(base_->scheme_ == "file" ? State::File : State::Relative);
    }
    return {};
  }

  Result<> special_relative_or_authority() {
    if (c() == '/' && remaining_starts_with('/')) {
      state_ = State::SpecialAuthorityIgnoreSlashes;
      ++p_;
    } else {
      reconsume(State::Relative);
    }
    return {};
  }

  Result<> path_or_authority() {
    if (c() == '/') {
      state_ = State::Authority;
    } else {
      reconsume(State::Path);
    }
    return {};
  }

  Result<> relative() {
    url_.scheme_ = base_->scheme_;
    if (c() == '/' || is_special_backslash()) {
      state_ = State::RelativeSlash;
      return {};
    }
    copy_authority_from_base();
    if (continues_base_path()) {
      shorten_path();
      reconsume(State::Path);
    }
    return {};
  }

  Result<> relative_slash() {
    if (special() && (c() == '/' || c() == '\\')) {
      state_ = State::SpecialAuthorityIgnoreSlashes;
    } else if (c() == '/') {
      state_ = State::Authority;
    } else {
      copy_authority_from_base();
      reconsume(State::Path);
    }
    return {};
  }

  Result<> special_authority_slashes() {
    state_ = State::SpecialAuthorityIgnoreSlashes;
    if (c() == '/' && remaining_starts_with('/')) {
      ++p_;
    } else {
      --p_;
    }
    return {};
  }

  Result<> special_authority_ignore_slashes() {
    if (c() != '/' && c() != '\\') {
      reconsume(State::Authority);
    }
    return {};
  }

  Result<> authority() {
    if (c() == '@') {
      if (at_sign_seen_) buffer_.insert(0, "%40");
      at_sign_seen_ = true;
      for (std::size_t pos = 0; pos < buffer_.size();) {
        char32_t cp = utf8::next(buffer_, pos);
        if (cp == ':' && !password_token_seen_) {
          password_token_seen_ = true;
          continue;
        }
        detail::append_encoded(password_token_seen_ ? url_.password_ : url_.username_, cp, detail::EncodeSet::Userinfo);
      }
      buffer_.clear();
    } else if (at_authority_end()) {
      if (at_sign_seen_ && buffer_.empty()) return fail("credentials without a host");
      p_ -= static_cast<std::ptrdiff_t>(utf8::char_count(buffer_)) + 1;
      buffer_.clear();
      state_ = State::Host;
    } else {
      utf8::append(buffer_, c());
    }
    return {};
  }

  Result<> host() {
    if (c() == ':' && !inside_brackets_) {
      if (buffer_.empty()) return fail("missing host");
      if (auto parsed = parse_buffer_as_host(); !parsed) return parsed;
      state_ = State::Port;
    } else if (at_authority_end()) {
      --p_;
      if (special() && buffer_.empty()) return fail("missing host");
      if (auto parsed = parse_buffer_as_host(); !parsed) return parsed;
      state_ = State::PathStart;
    } else {
      if (c() == '[') inside_brackets_ = true;
      if (c() == ']') inside_brackets_ = false;
      utf8::append(buffer_, c());
    }
    return {};
  }

  Result<> port() {
    if (is_ascii_digit(c())) {
      buffer_.push_back(static_cast<char>(c()));
      return {};
    }
    if (!at_authority_end()) return fail("invalid port");
    if (!buffer_.empty()) {
      std::uint32_t value = 0;
      for (char digit : buffer_) {
        value = value * 10 + static_cast<std::uint32_t>(digit - '0');
        if (value > 0xFFFF) return fail("port out of range");
      }
      auto port = static_cast<std::uint16_t>(value);
      url_.port_ = port == default_port(url_.scheme_) ? std::nullopt : std::optional(port);
      buffer_.clear();
    }
    reconsume(State::PathStart);
    return {};
  }

  Result<> file() {
    url_.scheme_ = "file";
    url_.host_ = url::Host{};
    if (c() == '/' || c() == '\\') {
      state_ = State::FileSlash;
    } else if (base_ && base_->scheme_ == "file") {
      url_.host_ = base_->host_;
      if (continues_base_path()) {
        if (rest_starts_with_windows_drive_letter()) {
          url_.path_.clear();
        } else {
          shorten_path();
        }
        reconsume(State::Path);
      }
    } else {
      reconsume(State::Path);
    }
    return {};
  }

  Result<> file_slash() {
    if (c() == '/' || c() == '\\') {
      state_ = State::FileHost;
      return {};
    }
    if (base_ && base_->scheme_ == "file") {
      url_.host_ = base_->host_;
      if (!rest_starts_with_windows_drive_letter() && !base_->path_.empty() &&
          is_normalized_windows_drive_letter(base_->path_[0])) {
        url_.path_.push_back(base_->path_[0]);
      }
    }
    reconsume(State::Path);
    return {};
  }

  Result<> file_host() {
    char32_t ch = c();
    if (ch != kEof && ch != '/' && ch != '\\' && ch != '?' && ch != '#') {
      utf8::append(buffer_, ch);
      return {};
    }
    --p_;
    if (is_windows_drive_letter(buffer_)) {
      // "file://c:/x" names a drive, not a host: the buffer becomes the first path segment.
      state_ = State::Path;
    } else if (buffer_.empty()) {
      url_.host_ = url::Host{};
      state_ = State::PathStart;
    } else {
      if (auto parsed = parse_buffer_as_host(); !parsed) return parsed;
      if (url_.host_->kind == HostKind::Domain && url_.host_->name == "localhost") url_.host_ = url::Host{};
      state_ = State::PathStart;
    }
    return {};
  }

  Result<> path_start() {
    if (special()) {
      state_ = State::Path;
      if (c() != '/' && c() != '\\') --p_;
    } else if (c() == '?') {
      start_query();
    } else if (c() == '#') {
      start_fragment();
    } else if (c() != kEof) {
      state_ = State::Path;
      if (c() != '/') --p_;
    }
    return {};
  }

  Result<> path() {
    char32_t ch = c();
    bool slash = ch == '/' || is_special_backslash();
    if (ch != kEof && !slash && ch != '?' && ch != '#') {
      detail::append_encoded(buffer_, ch, detail::EncodeSet::Path);
      return {};
    }
    if (is_double_dot(buffer_)) {
      shorten_path();
      if (!slash) url_.path_.emplace_back();
    } else if (is_single_dot(buffer_)) {
      if (!slash) url_.path_.emplace_back();
    } else {
      if (url_.scheme_ == "file" && url_.path_.empty() && is_windows_drive_letter(buffer_)) buffer_[1] = ':';
      url_.path_.push_back(std::move(buffer_));
    }
    buffer_.clear();
    if (ch == '?') start_query();
    if (ch == '#') start_fragment();
    return {};
  }

  Result<> opaque_path() {
    char32_t ch = c();
    if (ch == '?') {
      start_query();
    } else if (ch == '#') {
      start_fragment();
    } else if (ch == ' ') {
      // A space right before the query or fragment is encoded so that it survives serialising.
      bool before_delimiter = remaining_starts_with('?') || remaining_starts_with('#');
      *url_.opaque_path_ += before_delimiter ? "%20" : " ";
    } else if (ch != kEof) {
      detail::append_encoded(*url_.opaque_path_, ch, detail::EncodeSet::C0Control);
    }
    return {};
  }

  Result<> query() {
    char32_t ch = c();
    if (ch == '#' || ch == kEof) {
      auto set = special() ? detail::EncodeSet::SpecialQuery : detail::EncodeSet::Query;
      *url_.query_ += detail::encode(buffer_, set);
      buffer_.clear();
      if (ch == '#') start_fragment();
    } else {
      utf8::append(buffer_, ch);
    }
    return {};
  }

  Result<> fragment() {
    if (c() != kEof) detail::append_encoded(*url_.fragment_, c(), detail::EncodeSet::Fragment);
    return {};
  }

  std::u32string in_;
  const Url* base_;
  Url url_;
  State state_ = State::SchemeStart;
  std::string buffer_;
  bool at_sign_seen_ = false;
  bool inside_brackets_ = false;
  bool password_token_seen_ = false;
  std::ptrdiff_t p_ = 0;
};

Result<Url> Url::parse(std::string_view input) { return Parser(input, nullptr).run(); }

Result<Url> Url::parse(std::string_view input, const Url& base) { return Parser(input, &base).run(); }

}  // namespace quorbin::url
