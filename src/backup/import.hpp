#pragma once
// The import command's body: a backup file applied to the running program once it has been read,
// parsed, its version checked and its protected section opened.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app_state.hpp"
#include "clipboard/pipeline.hpp"
#include "host/app.hpp"
#include "util/error.hpp"

namespace quorbin::backup {

struct ImportSummary {
  bool settings_applied = false;
  std::uint32_t shortcuts_applied = 0;
  std::uint32_t items_imported = 0;
  std::uint32_t items_skipped = 0;
  std::uint32_t accounts_imported = 0;
  std::uint32_t cards_imported = 0;
  // The page's settings as compact JSON text, untouched.
  std::optional<std::string> frontend_settings;
};

Result<ImportSummary> import_backup(host::App& app, AppState& state, const clipboard::StartLinkPreview& start_link_preview,
                                    const std::filesystem::path& path, const std::optional<std::string>& passphrase);

// {"settingsApplied","shortcutsApplied","itemsImported","itemsSkipped","accountsImported",
//  "cardsImported","frontendSettings"}
std::string to_json(const ImportSummary& summary);

}  // namespace quorbin::backup
