// The framework's window operations, each an invoke of its "plugin:window|…" key naming the
// window by its label. Sizes and positions handed to the host are logical pixels; positions read
// back are physical pixels.
import { invoke, listen, ownLabel, type Unlisten } from "./ipc";

export interface LogicalSize {
  width: number;
  height: number;
}

export interface Position {
  x: number;
  y: number;
}

export interface Monitor {
  scaleFactor: number;
  // Physical pixels.
  size: { width: number; height: number };
  position: Position;
}

export type WindowTheme = "light" | "dark";

/** Sent by the host to a window's own page when the system theme of that window changes. */
export const WINDOW_THEME_CHANGED = "window:theme-changed";

export class AppWindow {
  constructor(readonly label: string) {}

  show(): Promise<void> {
    return this.call("show");
  }

  hide(): Promise<void> {
    return this.call("hide");
  }

  close(): Promise<void> {
    return this.call("close");
  }

  setFocus(): Promise<void> {
    return this.call("set_focus");
  }

  setSize(size: LogicalSize): Promise<void> {
    return this.call("set_size", { width: size.width, height: size.height });
  }

  setPosition(position: Position): Promise<void> {
    return this.call("set_position", { x: position.x, y: position.y });
  }

  /** Hands the window to the system's move loop: it follows the pointer while the left button stays down. */
  startDragging(): Promise<void> {
    return this.call("start_dragging");
  }

  outerPosition(): Promise<Position> {
    return this.call("outer_position");
  }

  scaleFactor(): Promise<number> {
    return this.call("scale_factor");
  }

  isVisible(): Promise<boolean> {
    return this.call("is_visible");
  }

  setIgnoreCursorEvents(ignore: boolean): Promise<void> {
    return this.call("set_ignore_cursor_events", { ignore });
  }

  /** The monitor the window is on, or null when it is on none. */
  currentMonitor(): Promise<Monitor | null> {
    return this.call("current_monitor");
  }

  setTitle(title: string): Promise<void> {
    return this.call("set_title", { title });
  }

  /** null follows the system's theme. */
  setTheme(theme: WindowTheme | null): Promise<void> {
    return this.call("set_theme", { theme });
  }

  /** The theme the window is drawn in, as the host reports it. */
  theme(): Promise<WindowTheme | null> {
    return this.call("theme");
  }

  /** Calls `handler` with the reported theme each time the host says this window's theme changed. */
  onThemeChanged(handler: (theme: unknown) => void): Unlisten {
    return listen(WINDOW_THEME_CHANGED, (event) => handler(event.payload));
  }

  private call<T>(operation: string, args: object = {}): Promise<T> {
    return invoke<T>(`plugin:window|${operation}`, { ...args, label: this.label });
  }
}

/** The window this page is shown in. */
export function currentWindow(): AppWindow {
  return new AppWindow(ownLabel());
}
