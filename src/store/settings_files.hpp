#pragma once
// The shell's own settings and its shortcut map, kept as small files in the data folder beside
// the database: one decimal value per text file and one JSON object for the shortcuts. They are
// read once at start-up (the caller applies the defaults where a reader gives none) and rewritten
// whenever a setting changes; the values in memory are authoritative.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "shortcuts.hpp"
#include "util/error.hpp"

namespace quorbin::store {

// Writers. `data_dir` is none when the data folder cannot be resolved: nothing is written and the
// write succeeds. A file is replaced whole (a temporary file beside it, renamed over it), so a
// failed write leaves the old content; the failure is the file system's error text.
Result<void> save_history_retention(const std::optional<std::filesystem::path>& data_dir, std::uint32_t days);
Result<void> save_trash_retention(const std::optional<std::filesystem::path>& data_dir, std::uint32_t days);
Result<void> save_max_content_size(const std::optional<std::filesystem::path>& data_dir, std::uint32_t mb);
Result<void> save_paste_mode(const std::optional<std::filesystem::path>& data_dir, std::uint8_t mode);
Result<void> save_monitoring_enabled(const std::optional<std::filesystem::path>& data_dir, bool enabled);
// In the map's own iteration order, one "  \"id\": \"combo\"" line per entry; an empty map as {}.
Result<void> save_shortcuts(const std::optional<std::filesystem::path>& data_dir, const ShortcutMap& shortcuts);

// Readers never fail: a missing or unreadable file, text that is not UTF-8 or a value that does
// not parse reads as none. Numbers may have a plus sign and surrounding Unicode white space, and
// get no range check beyond their width.
std::optional<std::uint32_t> load_history_retention(const std::filesystem::path& data_dir);
std::optional<std::uint32_t> load_trash_retention(const std::filesystem::path& data_dir);
std::optional<std::uint32_t> load_max_content_size(const std::filesystem::path& data_dir);
std::optional<std::uint8_t> load_paste_mode(const std::filesystem::path& data_dir);
// On exactly when the trimmed text is "1"; none only when the file cannot be read as text.
std::optional<bool> load_monitoring_enabled(const std::filesystem::path& data_dir);
// Empty when the file is missing or is not one JSON object of strings; a repeated id keeps its
// last value.
ShortcutMap load_shortcuts(const std::filesystem::path& data_dir);

}  // namespace quorbin::store
