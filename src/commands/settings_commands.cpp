// The settings commands: a getter and a setter for each of the seven back-end settings. A setter
// stores the new value first and then rewrites its file; a failed write is dropped, so the new
// value holds until the process ends.
#include "commands/settings_commands.hpp"

#include <algorithm>
#include <cstdint>

#include "clipboard/monitor_handle.hpp"
#include "commands/command_groups.hpp"
#include "commands/data_dir.hpp"
#include "link_preview/fetch_link_preview.hpp"
#include "store/settings_files.hpp"

namespace quorbin::commands {

std::atomic<bool> SOUND_ENABLED{false};

namespace {

constexpr std::uint32_t MAX_RETENTION_DAYS = 365;
constexpr std::uint32_t MAX_CONTENT_SIZE_MB = 100;
constexpr std::string_view RETENTION_CHANGED_EVENT = "retention-changed";

JsonText number(std::uint64_t value) { return {std::to_string(value)}; }
JsonText flag(bool value) { return {value ? "true" : "false"}; }

using Cell = std::shared_ptr<std::atomic<std::uint32_t>> AppState::*;
using Save = Result<void> (*)(const std::optional<std::filesystem::path>&, std::uint32_t);

// A getter and a setter of a day count that the retention sweep reads; the setter announces it.
std::pair<CommandRow, CommandRow> retention_rows(std::string_view getter, std::string_view setter, Cell cell, Save save) {
  return {command(getter, reads(state), [cell](AppState& s) { return number((s.*cell)->load()); }),
          command(setter, reads(app, state, u32("days")), [cell, save](host::App a, AppState& s, std::uint32_t days) {
            std::uint32_t value = std::min(days, MAX_RETENTION_DAYS);
            (s.*cell)->store(value);
            (void)save(data_dir(a), value);
            (void)a.emit(RETENTION_CHANGED_EVENT, "null");
            return JsonText{"null"};
          })};
}

JsonText get_max_content_size_mb(AppState& s) { return number(s.max_content_size_mb->load()); }

JsonText set_max_content_size_mb(host::App a, AppState& s, std::uint32_t mb) {
  std::uint32_t value = std::min(mb, MAX_CONTENT_SIZE_MB);
  s.max_content_size_mb->store(value);
  (void)store::save_max_content_size(data_dir(a), value);
  return {"null"};
}

JsonText get_paste_mode(AppState& s) { return number(s.paste_mode->load()); }

JsonText set_paste_mode(host::App a, AppState& s, std::uint8_t mode) {
  // Only the two known modes are kept; anything else means the item's own formats.
  std::uint8_t value = mode < 2 ? mode : 0;
  s.paste_mode->store(value);
  (void)store::save_paste_mode(data_dir(a), value);
  return {"null"};
}

JsonText get_monitoring_enabled(AppState& s) { return flag(clipboard::monitoring_enabled(*s.monitor)); }

JsonText set_monitoring_enabled(host::App a, AppState& s, bool enabled) {
  s.monitor->paused->exchange(!enabled);
  (void)store::save_monitoring_enabled(data_dir(a), enabled);
  return {"null"};
}

JsonText get_sound_enabled() { return flag(SOUND_ENABLED.load()); }

JsonText set_sound_enabled(bool enabled) {
  SOUND_ENABLED.store(enabled);
  return {"null"};
}

JsonText get_link_previews_enabled() { return flag(link_preview::LINK_PREVIEWS_ENABLED.load()); }

JsonText set_link_previews_enabled(bool enabled) {
  link_preview::LINK_PREVIEWS_ENABLED.exchange(enabled);
  return {"null"};
}

}  // namespace

std::vector<CommandRow> settings_rows() {
  auto history = retention_rows("get_history_retention_days", "set_history_retention_days",
                                &AppState::history_retention_days, store::save_history_retention);
  auto trash = retention_rows("get_trash_retention_days", "set_trash_retention_days", &AppState::trash_retention_days,
                              store::save_trash_retention);
  return {
      std::move(history.first),
      std::move(history.second),
      std::move(trash.first),
      std::move(trash.second),
      command("get_max_content_size_mb", reads(state), get_max_content_size_mb),
      command("set_max_content_size_mb", reads(app, state, u32("mb")), set_max_content_size_mb),
      command("get_paste_mode", reads(state), get_paste_mode),
      command("set_paste_mode", reads(app, state, u8("mode")), set_paste_mode),
      command("get_monitoring_enabled", reads(state), get_monitoring_enabled),
      command("set_monitoring_enabled", reads(app, state, boolean("enabled")), set_monitoring_enabled),
      command("get_sound_enabled", reads(), get_sound_enabled),
      command("set_sound_enabled", reads(boolean("enabled")), set_sound_enabled),
      command("get_link_previews_enabled", reads(), get_link_previews_enabled),
      command("set_link_previews_enabled", reads(boolean("enabled")), set_link_previews_enabled),
  };
}

}  // namespace quorbin::commands
