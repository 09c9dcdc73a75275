#include "host/os_info_plugin.hpp"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace quorbin::host {
namespace {

// The program is a 64-bit Windows program whichever backend answers its calls.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kFacts{{
    {"arch", "x86_64"},
    {"exe_extension", "exe"},
    {"family", "windows"},
    {"os_type", "windows"},
    {"platform", "windows"},
}};

}  // namespace

std::optional<Result<std::string>> OsInfoPlugin::invoke(const App&, std::string_view operation, const nlohmann::json&) {
  for (auto [key, value] : kFacts)
    if (key == operation) return nlohmann::json(value).dump();
  return std::nullopt;
}

}  // namespace quorbin::host
