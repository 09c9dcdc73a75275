#pragma once
// Typed, strict reading of JSON from outside the program (command arguments, backup files, vault
// payloads). Every C++ type is read through a field kind; the default kind of a type follows from
// the type itself:
//   std::string                  a JSON string
//   bool                         true or false
//   integers of any width        JSON integers in the type's range (no fractions, exponents or
//                                digit strings)
//   std::optional<T>             T, or null; an absent record member is none as well
//   std::vector<T>               an array of T
//   maps with std::string keys   an object whose values are all read as the mapped type; a
//                                repeated key keeps its last value
//   nlohmann::json               any value (a repeated key keeps its last value)
//   declared records             see json_record below
// A refusal's text says what was found and what was expected ("invalid type: string \"1\",
// expected u32"); read() ends it with " at line L column C".
//
// Records are declared once per type, next to the type, as a function that argument-dependent
// lookup finds:
//   constexpr auto json_record(json::Tag<Login>) {
//     return json::record("Login", json::required("login", &Login::login),
//                         json::optional("label", &Login::label));
//   }
// A record reads from an object or from an array of its fields' values in declaration order.
#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "util/error.hpp"
#include "util/json_parser.hpp"

namespace quorbin::json {

// A field kind reads one JSON value:
//   struct K { using value_type = ...; Result<void> read(Parser&, value_type& out) const; };
// Custom kinds use the Parser's typed reads and refuse through Parser::fail.
template <class K>
concept FieldKind = requires(const K& kind, Parser& parser, typename K::value_type& out) {
  { kind.read(parser, out) } -> std::same_as<Result<void>>;
};

template <class T>
struct Tag {};

template <class T>
concept Declared = requires { json_record(Tag<T>{}); };

template <class M>
concept TextKeyedMap = requires(M& map, std::string key, typename M::mapped_type value) {
  requires std::same_as<typename M::key_type, std::string>;
  map.insert_or_assign(std::move(key), std::move(value));
};

template <class T>
struct KindOf;
template <class T>
using DefaultKind = typename KindOf<T>::type;

namespace detail {

template <class T, class U>
Result<void> store(Result<U>&& read, T& out) {
  if (!read) return std::unexpected(std::move(read.error()));
  out = static_cast<T>(std::move(*read));
  return {};
}

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

}  // namespace detail

struct StringKind {
  using value_type = std::string;
  Result<void> read(Parser& parser, std::string& out) const { return detail::store(parser.read_string("a string"), out); }
};

struct BoolKind {
  using value_type = bool;
  Result<void> read(Parser& parser, bool& out) const { return detail::store(parser.read_bool("a boolean"), out); }
};

template <std::integral I>
struct IntegerKind {
  using value_type = I;
  Result<void> read(Parser& parser, I& out) const {
    constexpr int kBits = static_cast<int>(sizeof(I) * 8);
    if constexpr (std::is_signed_v<I>) {
      return detail::store(parser.read_signed(kBits), out);
    } else {
      return detail::store(parser.read_unsigned(kBits), out);
    }
  }
};

struct ValueKind {
  using value_type = nlohmann::json;
  Result<void> read(Parser& parser, nlohmann::json& out) const { return parser.read_value(out); }
};

template <FieldKind K>
struct OptionalKind {
  using value_type = std::optional<typename K::value_type>;
  K inner{};
  Result<void> read(Parser& parser, value_type& out) const {
    auto null = parser.read_null();
    if (!null) return std::unexpected(null.error());
    if (*null) {
      out.reset();
      return {};
    }
    return inner.read(parser, out.emplace());
  }
};

template <FieldKind K>
struct ListKind {
  using value_type = std::vector<typename K::value_type>;
  K element{};
  Result<void> read(Parser& parser, value_type& out) const {
    out.clear();
    if (auto r = parser.begin_array("a sequence"); !r) return r;
    for (;;) {
      auto another = parser.next_element();
      if (!another) return std::unexpected(another.error());
      if (!*another) return {};
      if (auto r = element.read(parser, out.emplace_back()); !r) return r;
    }
  }
};

template <TextKeyedMap M, FieldKind K>
struct MapKind {
  using value_type = M;
  K value{};
  Result<void> read(Parser& parser, M& out) const {
    out.clear();
    if (auto r = parser.begin_object("a map"); !r) return r;
    for (;;) {
      auto key = parser.next_key();
      if (!key) return std::unexpected(key.error());
      if (!*key) return {};
      typename K::value_type member{};
      if (auto r = value.read(parser, member); !r) return r;
      out.insert_or_assign(std::move(**key), std::move(member));
    }
  }
};

template <Declared T>
struct RecordKind {
  using value_type = T;
  Result<void> read(Parser& parser, T& out) const { return json_record(Tag<T>{}).read(parser, out); }
};

// A JSON string turned into a value by `convert` (std::string_view -> Result<V>); a failed
// conversion is refused with the converter's own text, placed after the string.
template <class Convert>
struct TextDecoder {
  using value_type = typename std::invoke_result_t<const Convert&, std::string_view>::value_type;
  Convert convert;
  Result<void> read(Parser& parser, value_type& out) const {
    auto text = parser.read_string("a string");
    if (!text) return std::unexpected(text.error());
    auto value = convert(std::string_view(*text));
    if (!value) return parser.fail(std::move(value.error().message));
    out = std::move(*value);
    return {};
  }
};

template <class Convert>
constexpr TextDecoder<Convert> from_text(Convert convert) {
  return TextDecoder<Convert>{std::move(convert)};
}

template <>
struct KindOf<std::string> {
  using type = StringKind;
};
template <>
struct KindOf<bool> {
  using type = BoolKind;
};
template <>
struct KindOf<nlohmann::json> {
  using type = ValueKind;
};
template <std::integral I>
  requires(!std::same_as<I, bool>)
struct KindOf<I> {
  using type = IntegerKind<I>;
};
template <class T>
struct KindOf<std::optional<T>> {
  using type = OptionalKind<DefaultKind<T>>;
};
template <class T>
struct KindOf<std::vector<T>> {
  using type = ListKind<DefaultKind<T>>;
};
template <TextKeyedMap M>
struct KindOf<M> {
  using type = MapKind<M, DefaultKind<typename M::mapped_type>>;
};
template <Declared T>
struct KindOf<T> {
  using type = RecordKind<T>;
};

// One declared member of record T, read into `member` by `kind`.
template <class T, class M, FieldKind K>
struct Field {
  using owner = T;
  std::string_view name;
  M T::*member;
  K kind;
  bool required;
};

// A key that must be present; its value must not be null.
template <class T, class M>
constexpr auto required(std::string_view name, M T::*member) {
  static_assert(!detail::is_optional<M>, "std::optional members are declared with json::optional");
  return Field<T, M, DefaultKind<M>>{name, member, {}, true};
}
template <class T, class M, FieldKind K>
constexpr auto required(std::string_view name, M T::*member, K kind) {
  static_assert(std::same_as<typename K::value_type, M>, "the kind must read the member's type");
  return Field<T, M, K>{name, member, std::move(kind), true};
}

// A key that may be absent; absent and null both leave the member empty.
template <class T, class M>
constexpr auto optional(std::string_view name, std::optional<M> T::*member) {
  return Field<T, std::optional<M>, OptionalKind<DefaultKind<M>>>{name, member, {}, false};
}
template <class T, class M, FieldKind K>
constexpr auto optional(std::string_view name, std::optional<M> T::*member, K kind) {
  static_assert(std::same_as<typename K::value_type, M>, "the kind must read the member's type");
  return Field<T, std::optional<M>, OptionalKind<K>>{name, member, OptionalKind<K>{std::move(kind)}, false};
}

template <class T, class... Fields>
struct Record {
  std::string_view name;
  std::tuple<Fields...> fields;

  Result<void> read(Parser& parser, T& out) const {
    auto shapes = std::apply(
        [](const auto&... field) { return std::array<FieldShape, sizeof...(Fields)>{FieldShape{field.name, field.required}...}; },
        fields);
    auto read_field = [&](Parser& at, std::size_t index) {
      return [&]<std::size_t... I>(std::index_sequence<I...>) {
        Result<void> result;
        ((index == I && (result = std::get<I>(fields).kind.read(at, out.*(std::get<I>(fields).member)), true)) || ...);
        return result;
      }(std::index_sequence_for<Fields...>{});
    };
    return parser.read_record(name, shapes, FieldReader(read_field));
  }
};

// `name` appears in refusals as "struct {name}".
template <class First, class... Rest>
constexpr auto record(std::string_view name, First first, Rest... rest) {
  using T = typename First::owner;
  static_assert((std::same_as<typename Rest::owner, T> && ...), "every field must belong to the same record");
  return Record<T, First, Rest...>{name, {std::move(first), std::move(rest)...}};
}

// Reads the whole `text` as one T: white space (space, tab, line feed, carriage return) may
// surround it, nothing else may follow it.
template <class T, FieldKind K = DefaultKind<T>>
Result<T> read(std::string_view text, const K& kind = {}) {
  static_assert(std::same_as<typename K::value_type, T>, "the kind must read T");
  Parser parser(text);
  T out{};
  auto result = kind.read(parser, out);
  if (result) result = parser.finish();
  if (!result) return std::unexpected(parser.located(result.error()));
  return out;
}

// Reads the text of one member's value taken out of an enclosing object (json::Members), as the
// command dispatcher takes each argument: the same rules and texts as read(), the nesting limit
// counting the enclosing object as level 1, but without a position, since the refusal is about
// the member rather than a place in a document.
template <class T, FieldKind K = DefaultKind<T>>
Result<T> decode(std::string_view member_text, const K& kind = {}) {
  static_assert(std::same_as<typename K::value_type, T>, "the kind must read T");
  Parser parser(member_text, 1);
  T out{};
  auto result = kind.read(parser, out);
  if (result) result = parser.finish();
  if (!result) return std::unexpected(result.error());
  return out;
}

}  // namespace quorbin::json
