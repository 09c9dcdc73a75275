#pragma once
// The data folder that the settings writers take; none when it cannot be resolved, which the
// writers treat as nothing to write.
#include <filesystem>
#include <optional>

#include "host/app.hpp"

namespace quorbin::commands {

inline std::optional<std::filesystem::path> data_dir(const host::App& app) {
  auto folder = app.data_folder();
  return folder ? std::optional(*folder) : std::nullopt;
}

}  // namespace quorbin::commands
