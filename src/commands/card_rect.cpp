#include "commands/card_rect.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::commands {

Result<void> NumberKind::read(json::Parser& parser, double& out) const {
  nlohmann::json value;
  if (auto r = parser.read_value(value); !r) return r;
  if (!value.is_number()) return parser.fail(fmt::format("invalid type: {}, expected f64", value.type_name()));
  out = value.get<double>();
  return {};
}

}  // namespace quorbin::commands
