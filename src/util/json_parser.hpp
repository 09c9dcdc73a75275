#pragma once
// The strict JSON reader's cursor over text from outside (command arguments, backup files, vault
// payloads). Each read checks the type it expects and describes what it found otherwise, so the
// typed reading in json_reader.hpp only says what it wants. A failed read leaves the cursor where
// reading stopped; nothing is read after a failure.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "util/error.hpp"

namespace quorbin::json {

// Arrays and objects nest at most this deep, the outermost container being level 1.
inline constexpr std::size_t kMaxDepth = 127;

// Where reading stopped: the line counted from 1 and the number of bytes read on that line.
struct Position {
  std::size_t line;
  std::size_t column;
};

// One declared member of a record.
struct FieldShape {
  std::string_view name;
  bool required;
};

class Parser;

// Reads the value of the record's field with the given index; a non-owning callable.
class FieldReader {
 public:
  template <class F>
  explicit FieldReader(F& read) : context_(&read), call_(&invoke<F>) {}
  Result<void> operator()(Parser& parser, std::size_t index) const { return call_(context_, parser, index); }

 private:
  template <class F>
  static Result<void> invoke(void* context, Parser& parser, std::size_t index) {
    return (*static_cast<F*>(context))(parser, index);
  }
  void* context_;
  Result<void> (*call_)(void*, Parser&, std::size_t);
};

class Parser {
 public:
  // `depth`: how many containers already enclose the text (a member of an object starts at 1).
  explicit Parser(std::string_view text, std::size_t depth = 0);

  Position position() const;
  // `error` with " at line L column C" of the place where reading stopped.
  Error located(const Error& error) const;

  // True when the next value is null (and then it has been read); otherwise only white space
  // has been read.
  Result<bool> read_null();
  // `expected` names the wanted type in the refusal, e.g. "a string".
  Result<bool> read_bool(std::string_view expected);
  Result<std::string> read_string(std::string_view expected);
  // JSON integers of at most `bits` bits; the refusal names the type as "u32", "i64" and so on.
  Result<std::uint64_t> read_unsigned(int bits);
  Result<std::int64_t> read_signed(int bits);

  // Array reading: begin_array, then next_element before each element until it answers false
  // (the closing bracket has then been read).
  Result<void> begin_array(std::string_view expected);
  Result<bool> next_element();
  // Object reading: begin_object, then next_key before each member's value until it answers
  // none (the closing brace has then been read).
  Result<void> begin_object(std::string_view expected);
  Result<std::optional<std::string>> next_key();

  // A record: an object whose keys are `fields` (undeclared keys skipped, a declared key at most
  // once, every required one present), or an array of exactly the fields' values in their order.
  Result<void> read_record(std::string_view name, std::span<const FieldShape> fields, FieldReader read_field);

  // Any JSON value; object keys come out sorted and a repeated key keeps its last value.
  Result<void> read_value(nlohmann::json& out);

  // Reads past one well-formed value of any nesting without keeping it.
  Result<void> skip_value();
  // The same, answering the value's text as it stands, without the white space around it.
  Result<std::string_view> skip_value_text();

  // Only white space may follow the value.
  Result<void> finish();

  // Refuses at the current place with `message` (for field kinds that check what they read).
  std::unexpected<Error> fail(std::string message) const;

 private:
  enum class Type { Null, Boolean, Number, String, Array, Object };
  struct Number {
    std::string_view text;
    bool integer;
  };

  bool at_end() const { return pos_ >= text_.size(); }
  char peek_byte() const { return text_[pos_]; }
  void skip_white_space();
  std::unexpected<Error> fail_at_next(std::string message);
  Result<Type> peek_type();
  Result<void> literal(std::string_view word);
  Result<bool> scan_bool();
  Result<Number> scan_number();
  Result<void> scan_string(std::string* out);
  Result<std::uint32_t> scan_hex4();
  Result<void> scan_escape(std::string* out);
  Result<void> scan_scalar(Type type);
  Result<void> open();
  Result<bool> more(char closer);
  Result<void> read_key(std::string* out);
  Result<void> colon();
  std::unexpected<Error> invalid_type(std::string_view expected);
  Result<Number> read_integer_text(std::string_view expected);
  Result<void> read_record_object(std::span<const FieldShape> fields, FieldReader read_field);
  Result<void> read_record_array(std::string_view name, std::span<const FieldShape> fields, FieldReader read_field);
  Result<void> read_number_value(nlohmann::json& out);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t depth_;
  // Set by opening a container, cleared by the first next_element/next_key that follows it.
  bool first_ = false;
};

}  // namespace quorbin::json
