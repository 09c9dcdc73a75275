#include "card/json_fields.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::card {

nlohmann::ordered_json optional_text_json(const std::optional<std::string>& value) {
  return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

}  // namespace quorbin::card
