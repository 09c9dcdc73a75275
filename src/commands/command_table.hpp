#pragma once
// The program's commands as data: one row per command with its name, the values it reads in
// order (injected values and page arguments) and its body. Each group of commands keeps its own
// list of rows; command_table() joins the lists once.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "commands/arguments.hpp"
#include "util/error.hpp"

namespace quorbin::commands {

// What one call answers: the result's JSON text, a failure before the body ran (a plain JSON
// string goes back) or the body's failure (sent as {"message": text}).
struct Outcome {
  enum class Kind { Ok, ArgumentFailure, BodyFailure };
  Kind kind;
  std::string text;
};

struct CommandRow {
  std::string_view name;
  std::vector<ReadSpec> reads;
  std::function<Outcome(const CallContext&)> run;
};

// A body's JSON answer; bodies without a result return Result<void>.
struct JsonText {
  std::string text;
};

template <class... Readers>
constexpr std::tuple<Readers...> reads(Readers... readers) {
  return {readers...};
}

namespace detail {

template <class R>
Outcome finish(R&& result) {
  using T = std::remove_cvref_t<R>;
  if constexpr (std::is_same_v<T, Result<void>>) {
    if (!result) return {Outcome::Kind::BodyFailure, std::move(result.error().message)};
    return {Outcome::Kind::Ok, "null"};
  } else if constexpr (std::is_same_v<T, Result<JsonText>>) {
    if (!result) return {Outcome::Kind::BodyFailure, std::move(result.error().message)};
    return {Outcome::Kind::Ok, std::move(result->text)};
  } else {
    static_assert(std::is_same_v<T, JsonText>, "a body returns JsonText, Result<JsonText> or Result<void>");
    return {Outcome::Kind::Ok, std::move(result.text)};
  }
}

}  // namespace detail

// Reads the values in order, stopping at the first failure, and only then runs the body.
template <class Body, class... Readers>
CommandRow command(std::string_view name, std::tuple<Readers...> readers, Body body) {
  std::vector<ReadSpec> specs = std::apply([](const auto&... r) { return std::vector<ReadSpec>{r.spec()...}; }, readers);
  auto run = [readers, body](const CallContext& call) -> Outcome {
    std::tuple<std::optional<typename Readers::value_type>...> values;
    std::optional<std::string> failure;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      auto read_one = [&](auto index) {
        if (failure) return;
        auto value = std::get<index.value>(readers).read(call);
        if (!value) {
          failure = std::move(value.error().message);
        } else {
          std::get<index.value>(values).emplace(std::move(*value));
        }
      };
      (read_one(std::integral_constant<std::size_t, I>{}), ...);
      (void)read_one;
    }(std::index_sequence_for<Readers...>{});
    if (failure) return {Outcome::Kind::ArgumentFailure, std::move(*failure)};
    return std::apply([&](auto&... value) { return detail::finish(body(std::move(*value)...)); }, values);
  };
  return {name, std::move(specs), std::move(run)};
}

// Every command the program answers, the groups' lists joined.
std::span<const CommandRow> command_table();
// The row named exactly `name`; none for any other text.
const CommandRow* find_command(std::string_view name);

}  // namespace quorbin::commands
