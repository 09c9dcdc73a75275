#pragma once
// What happens to a window, as the window-event listener sees it on the main thread.
namespace quorbin::host {

enum class WindowEventKind { CloseRequested, Focused, Destroyed };

class WindowEvent {
 public:
  static WindowEvent close_requested() { return WindowEvent(WindowEventKind::CloseRequested, false); }
  static WindowEvent focused(bool gained) { return WindowEvent(WindowEventKind::Focused, gained); }
  static WindowEvent destroyed() { return WindowEvent(WindowEventKind::Destroyed, false); }

  WindowEventKind kind() const { return kind_; }
  // For Focused: true when the window gained the keyboard focus, false when it lost it.
  bool gained() const { return gained_; }
  // For CloseRequested: the window stays.
  void prevent_close() { close_prevented_ = true; }
  bool close_prevented() const { return close_prevented_; }

 private:
  WindowEvent(WindowEventKind kind, bool gained) : kind_(kind), gained_(gained) {}
  WindowEventKind kind_;
  bool gained_;
  bool close_prevented_ = false;
};

}  // namespace quorbin::host
