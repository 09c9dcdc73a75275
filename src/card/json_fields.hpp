#pragma once
// Small pieces of the JSON records that the vault and the backup write.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace quorbin::card {

// The text, or null when there is none: absent values are written, never left out.
nlohmann::ordered_json optional_text_json(const std::optional<std::string>& value);

}  // namespace quorbin::card
