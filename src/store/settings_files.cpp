#include "store/settings_files.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "util/json_reader.hpp"
#include "util/json_writer.hpp"
#include "util/path_text.hpp"
#include "util/read_file.hpp"
#include "util/replace_file.hpp"
#include "util/utf8.hpp"

namespace quorbin::store {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHistoryRetentionFile = "history_retention.txt";
constexpr std::string_view kTrashRetentionFile = "trash_retention.txt";
constexpr std::string_view kMaxContentSizeFile = "max_content_size.txt";
constexpr std::string_view kPasteModeFile = "paste_mode.txt";
constexpr std::string_view kMonitoringEnabledFile = "monitoring_enabled.txt";
constexpr std::string_view kShortcutsFile = "shortcuts.json";

// Through a temporary file beside the target, so that readers, and the next start after a crash,
// see either the old content or the new, never a part of it.
Result<void> save_file(const std::optional<fs::path>& data_dir, std::string_view name, std::string_view content) {
  if (!data_dir) return {};
  auto replaced = util::replace_file(*data_dir / util::path_from_utf8(name),
                                     *data_dir / util::path_from_utf8(fmt::format("{}.tmp", name)), content);
  if (!replaced) return std::unexpected(std::move(replaced.error().error));
  return {};
}

// The whole file as UTF-8 text, or none.
std::optional<std::string> read_text(const fs::path& data_dir, std::string_view name) {
  auto text = util::read_whole_file(data_dir / util::path_from_utf8(name));
  if (!text || !utf8::is_valid(*text)) return std::nullopt;
  return std::move(*text);
}

// An optional plus sign and ASCII digits, within the width of T.
template <class T>
std::optional<T> load_number(const fs::path& data_dir, std::string_view name) {
  auto text = read_text(data_dir, name);
  if (!text) return std::nullopt;
  std::string_view digits = utf8::trim(*text);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

Result<void> save_number(const std::optional<fs::path>& data_dir, std::string_view name, std::uint32_t value) {
  return save_file(data_dir, name, fmt::format("{}", value));
}

}  // namespace

Result<void> save_history_retention(const std::optional<fs::path>& data_dir, std::uint32_t days) {
  return save_number(data_dir, kHistoryRetentionFile, days);
}
Result<void> save_trash_retention(const std::optional<fs::path>& data_dir, std::uint32_t days) {
  return save_number(data_dir, kTrashRetentionFile, days);
}
Result<void> save_max_content_size(const std::optional<fs::path>& data_dir, std::uint32_t mb) {
  return save_number(data_dir, kMaxContentSizeFile, mb);
}
Result<void> save_paste_mode(const std::optional<fs::path>& data_dir, std::uint8_t mode) {
  return save_number(data_dir, kPasteModeFile, mode);
}
Result<void> save_monitoring_enabled(const std::optional<fs::path>& data_dir, bool enabled) {
  return save_file(data_dir, kMonitoringEnabledFile, enabled ? "1" : "0");
}

Result<void> save_shortcuts(const std::optional<fs::path>& data_dir, const ShortcutMap& shortcuts) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [id, combo] : shortcuts) object[id] = combo;
  return save_file(data_dir, kShortcutsFile, json::write_pretty(object));
}

std::optional<std::uint32_t> load_history_retention(const fs::path& data_dir) {
  return load_number<std::uint32_t>(data_dir, kHistoryRetentionFile);
}
std::optional<std::uint32_t> load_trash_retention(const fs::path& data_dir) {
  return load_number<std::uint32_t>(data_dir, kTrashRetentionFile);
}
std::optional<std::uint32_t> load_max_content_size(const fs::path& data_dir) {
  return load_number<std::uint32_t>(data_dir, kMaxContentSizeFile);
}
std::optional<std::uint8_t> load_paste_mode(const fs::path& data_dir) {
  return load_number<std::uint8_t>(data_dir, kPasteModeFile);
}

std::optional<bool> load_monitoring_enabled(const fs::path& data_dir) {
  auto text = read_text(data_dir, kMonitoringEnabledFile);
  if (!text) return std::nullopt;
  return utf8::trim(*text) == "1";
}

ShortcutMap load_shortcuts(const fs::path& data_dir) {
  auto text = read_text(data_dir, kShortcutsFile);
  if (!text) return {};
  return json::read<ShortcutMap>(*text).value_or(ShortcutMap{});
}

}  // namespace quorbin::store
