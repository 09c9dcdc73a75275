#pragma once
// How a command's values are read from an invoke: the two injected values (the shared state and
// the calling application) and the page's arguments by key and kind. Every reader describes
// itself (ReadSpec), so the table of commands says what each command reads as data.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app_state.hpp"
#include "backup/backup_scope.hpp"
#include "commands/card_rect.hpp"
#include "host/app.hpp"
#include "util/error.hpp"
#include "util/json_members.hpp"
#include "util/json_reader.hpp"

namespace quorbin::commands {

enum class ArgKind {
  Text,
  Bool,
  U8,
  U32,
  I32,
  OptionalBool,
  OptionalText,
  OptionalI64,
  OptionalU32,
  TextList,
  CardRects,
  BackupScope,
  // Any JSON value, null included; only an absent key fails.
  JsonValue,
};

struct ReadSpec {
  enum class Source { State, App, Page };
  Source source;
  std::string_view key;  // the JSON key of a page argument
  ArgKind kind = ArgKind::Text;
};

// One invoke as the readers see it.
struct CallContext {
  const host::App& app;
  std::string_view command;
  // The members of the argument object; null for a raw bytes payload.
  const json::Members* args;
};

struct StateReader {
  using value_type = std::reference_wrapper<AppState>;
  Result<value_type> read(const CallContext& call) const;
  ReadSpec spec() const { return {ReadSpec::Source::State, "state"}; }
};

struct AppReader {
  using value_type = host::App;
  Result<value_type> read(const CallContext& call) const { return call.app; }
  ReadSpec spec() const { return {ReadSpec::Source::App, "app"}; }
};

namespace detail {
// The text of the member under `key`: none when absent; the failure for a bytes payload or for
// a key given twice.
Result<std::optional<std::string_view>> member(const CallContext& call, std::string_view key);
Error invalid_args(const CallContext& call, std::string_view key, std::string_view reason);
}  // namespace detail

// A page argument of C++ type T read by the strict reader's kind K. Required kinds fail on an
// absent key (JSON null then meets the kind, which refuses it); optional kinds read absent and
// null as none.
template <class T, ArgKind Kind, json::FieldKind K = json::DefaultKind<T>>
struct PageReader {
  using value_type = T;
  std::string_view key;
  Result<T> read(const CallContext& call) const {
    auto found = detail::member(call, key);
    if (!found) return std::unexpected(found.error());
    if (!*found) {
      if constexpr (json::detail::is_optional<T>) {
        return T{};
      } else {
        return std::unexpected(detail::invalid_args(
            call, key, fmt::format("command {} missing required key {}", call.command, key)));
      }
    }
    auto value = json::decode<T>(**found, K{});
    if (!value) return std::unexpected(detail::invalid_args(call, key, value.error().message));
    return value;
  }
  ReadSpec spec() const { return {ReadSpec::Source::Page, key, Kind}; }
};

inline constexpr StateReader state{};
inline constexpr AppReader app{};

constexpr PageReader<std::string, ArgKind::Text> text(std::string_view key) { return {key}; }
constexpr PageReader<bool, ArgKind::Bool> boolean(std::string_view key) { return {key}; }
constexpr PageReader<std::uint8_t, ArgKind::U8> u8(std::string_view key) { return {key}; }
constexpr PageReader<std::uint32_t, ArgKind::U32> u32(std::string_view key) { return {key}; }
constexpr PageReader<std::int32_t, ArgKind::I32> i32(std::string_view key) { return {key}; }
constexpr PageReader<std::optional<bool>, ArgKind::OptionalBool> optional_boolean(std::string_view key) {
  return {key};
}
constexpr PageReader<std::optional<std::string>, ArgKind::OptionalText> optional_text(std::string_view key) {
  return {key};
}
constexpr PageReader<std::optional<std::int64_t>, ArgKind::OptionalI64> optional_i64(std::string_view key) {
  return {key};
}
constexpr PageReader<std::optional<std::uint32_t>, ArgKind::OptionalU32> optional_u32(std::string_view key) {
  return {key};
}
constexpr PageReader<std::vector<std::string>, ArgKind::TextList> text_list(std::string_view key) { return {key}; }
constexpr PageReader<std::vector<CardRect>, ArgKind::CardRects> card_rects(std::string_view key) { return {key}; }
constexpr PageReader<backup::BackupScope, ArgKind::BackupScope> backup_scope(std::string_view key) { return {key}; }
// Passed on as the page sent it; JSON null is a value here, not an absence.
constexpr PageReader<nlohmann::json, ArgKind::JsonValue> json_value(std::string_view key) { return {key}; }

}  // namespace quorbin::commands
