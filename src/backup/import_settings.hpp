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

// Replaces the whole map, writes shortcuts.json, re-registers the global shortcuts the map names
// through the global-shortcut plugin (an invalid or refused combination keeps the old one) and
// sends "quorbin-shortcuts-changed". Answers the number of entries.
std::uint32_t apply_shortcuts(host::App& app, AppState& state, const ShortcutMap& shortcuts,
                              const std::optional<std::filesystem::path>& data_dir);

}  // namespace quorbin::backup
