#pragma once
// Applying a backup's settings and shortcut map to the running program.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app_state.hpp"
#include "backup/document.hpp"
#include "host/app.hpp"

namespace quorbin::backup {

// Each given value is clamped to the setters' ranges, stored, then written to its file (a write
// error is dropped). No event.
void apply_settings(AppState& state, const ImportedSettings& settings,
                    const std::optional<std::filesystem::path>& data_dir);

// Registers the global combinations that the backup names, all of them or, when one does not
// parse or is refused, none; then the map takes the backup's entries, but for the global ids whose
// combinations were not registered and those the backup does not name, which keep their entries.
// Writes shortcuts.json, sends "quorbin-shortcuts-changed" and answers how many of the backup's
// entries the map took.
std::uint32_t apply_shortcuts(host::App& app, AppState& state, const ShortcutMap& shortcuts,
                              const std::optional<std::filesystem::path>& data_dir);

}  // namespace quorbin::backup
