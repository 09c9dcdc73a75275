#pragma once
// How a window is to be made: its label, the page it loads and the options that become its
// window styles.
#include <optional>
#include <string>

namespace quorbin::host {

struct LogicalSize {
  double width = 0;
  double height = 0;
};

struct WindowDefinition {
  std::string label;
  std::string url;  // the page address, e.g. "index.html?window=settings"
  std::string title;
  LogicalSize inner_size{800, 600};
  std::optional<LogicalSize> min_inner_size;
  // Logical position; none lets the shell place the window later.
  std::optional<std::pair<double, double>> position;
  bool centered = false;
  bool resizable = true;
  bool decorations = true;
  bool transparent = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool shadow = true;
  bool focus = true;  // takes the focus when shown
};

}  // namespace quorbin::host
