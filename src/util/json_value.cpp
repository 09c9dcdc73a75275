// Reading generic JSON values: the part of the parser that builds nlohmann::json, kept apart so
// that only this file pays for the library's header.
#include <nlohmann/json.hpp>

#include "util/json_number.hpp"
#include "util/json_parser.hpp"

namespace quorbin::json {

Result<void> Parser::read_number_value(nlohmann::json& out) {
  auto number = scan_number();
  if (!number) return std::unexpected(number.error());
  if (number->integer) {
    IntegerText value = parse_integer(number->text);
    constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
    if (value.magnitude && !value.negative) {
      out = *value.magnitude;
      return {};
    }
    if (value.magnitude && *value.magnitude <= kMostNegative) {
      out = static_cast<std::int64_t>(0 - *value.magnitude);
      return {};
    }
  }
  // Fractions, exponents and integers beyond 64 bits become the nearest double.
  auto approximation = parse_double(number->text);
  if (!approximation) return fail("number out of range");
  out = *approximation;
  return {};
}

Result<void> Parser::read_value(nlohmann::json& out) {
  auto type = peek_type();
  if (!type) return std::unexpected(type.error());
  switch (*type) {
    case Type::Null:
      out = nullptr;
      return literal("null");
    case Type::Boolean: {
      auto value = scan_bool();
      if (!value) return std::unexpected(value.error());
      out = *value;
      return {};
    }
    case Type::Number:
      return read_number_value(out);
    case Type::String: {
      std::string text;
      if (auto r = scan_string(&text); !r) return r;
      out = std::move(text);
      return {};
    }
    case Type::Array: {
      if (auto r = open(); !r) return r;
      out = nlohmann::json::array();
      for (;;) {
        auto another = next_element();
        if (!another) return std::unexpected(another.error());
        if (!*another) return {};
        nlohmann::json element;
        if (auto r = read_value(element); !r) return r;
        out.push_back(std::move(element));
      }
    }
    case Type::Object: {
      if (auto r = open(); !r) return r;
      out = nlohmann::json::object();
      for (;;) {
        auto key = next_key();
        if (!key) return std::unexpected(key.error());
        if (!*key) return {};
        nlohmann::json member;
        if (auto r = read_value(member); !r) return r;
        out[std::move(**key)] = std::move(member);  // a repeated key keeps its last value
      }
    }
  }
  return {};
}

}  // namespace quorbin::json
