#pragma once
// Failures are values: every fallible operation returns Result<T>, whose error carries one
// human-readable text. A layer that adds context prefixes the text of the failure below it.
#include <expected>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace quorbin {

struct Error {
  std::string message;

  template <class... Args>
  static Error format(fmt::format_string<Args...> f, Args&&... args) {
    return Error{fmt::format(f, std::forward<Args>(args)...)};
  }

  // "read backup: {}" style context.
  Error prefixed(std::string_view context) const { return Error{fmt::format("{}: {}", context, message)}; }
};

template <class T = void>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> fail(std::string message) { return std::unexpected(Error{std::move(message)}); }

template <class... Args>
std::unexpected<Error> fail(fmt::format_string<Args...> f, Args&&... args) {
  return std::unexpected(Error::format(f, std::forward<Args>(args)...));
}

}  // namespace quorbin
