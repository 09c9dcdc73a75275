#include "host/theme_change.hpp"

#include <nlohmann/json.hpp>

namespace quorbin::host {

Result<> retheme(AppCore& core, const WindowRecord& record, std::optional<Theme> fixed) {
  Theme drawn = fixed.value_or(system_theme());
  if (auto drawn_ok = draw_frame(record.hwnd, drawn); !drawn_ok) return drawn_ok;
  if (!core.set_themes(record.hwnd, fixed, drawn) || drawn == record.drawn_theme) return {};
  core.pages.send_to(record.definition.label, kThemeChangedEvent, nlohmann::json(theme_name(drawn)).dump());
  return {};
}

}  // namespace quorbin::host
