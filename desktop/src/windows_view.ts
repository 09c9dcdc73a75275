// The desktop's top-level windows at their rectangles, in their drawing order: the program's windows as
// frames of their pages (transparent where the window is layered, clipped to its region) and the
// other applications as framed windows with their titles.
import { monitorOf } from "./layout";
import { regionClipPath } from "./region";
import { WS_CAPTION, WS_EX_LAYERED, type Monitor, type SimWindow } from "./screen";

export interface WindowParts {
  element: HTMLElement;
  title?: HTMLElement;
  frame?: HTMLIFrameElement;
}

export class WindowsView {
  private readonly windows = new Map<number, WindowParts>();

  constructor(
    private readonly layer: HTMLElement,
    // The body an application window shows, when the page provides one.
    private readonly bodyOf: (hwnd: number) => HTMLElement | undefined,
  ) {}

  parts(hwnd: number): WindowParts | undefined {
    return this.windows.get(hwnd);
  }

  // The frame whose page runs in `frameWindow`, with its window's handle.
  frameOf(frameWindow: Window): number | undefined {
    for (const [hwnd, parts] of this.windows) if (parts.frame?.contentWindow === frameWindow) return hwnd;
    return undefined;
  }

  // `z` is each window's place in the drawing order (see stacking.ts).
  update(windows: SimWindow[], z: Map<number, number>, monitors: Monitor[], origin: [number, number]) {
    const present = new Set<number>();
    windows.forEach((win) => {
      // The program's hidden windows keep their pages loaded, as their web views do.
      if (!win.visible && win.page === null) return;
      present.add(win.hwnd);
      const parts = this.windows.get(win.hwnd) ?? this.create(win);
      this.place(parts, win, z.get(win.hwnd) ?? 0, monitorOf(monitors, win.rect)?.scale ?? 1, origin);
    });
    for (const [hwnd, parts] of this.windows) {
      if (present.has(hwnd)) continue;
      parts.element.remove();
      this.windows.delete(hwnd);
    }
  }

  private create(win: SimWindow): WindowParts {
    const element = document.createElement("section");
    element.className = "window";
    element.dataset.hwnd = String(win.hwnd);
    element.tabIndex = -1;
    const parts: WindowParts = { element };
    const framed = win.page === null || (win.style & WS_CAPTION) === WS_CAPTION;
    if (framed) {
      parts.title = document.createElement("div");
      parts.title.className = "title";
      element.append(parts.title);
    }
    if (win.page !== null) {
      // Made once: moving a frame in the document would load its page again.
      element.dataset.label = win.label ?? "";
      element.classList.add("program");
      parts.frame = document.createElement("iframe");
      parts.frame.title = win.label ?? "";
      parts.frame.src = win.page;
      element.append(parts.frame);
    } else {
      element.classList.add("application");
      element.append(this.bodyOf(win.hwnd) ?? document.createElement("div"));
    }
    this.layer.append(element);
    this.windows.set(win.hwnd, parts);
    return parts;
  }

  private place(parts: WindowParts, win: SimWindow, z: number, monitorScale: number, origin: [number, number]) {
    const { element, frame, title } = parts;
    const [left, top, right, bottom] = win.rect;
    Object.assign(element.style, {
      left: `${left - origin[0]}px`,
      top: `${top - origin[1]}px`,
      width: `${right - left}px`,
      height: `${bottom - top}px`,
      zIndex: String(z),
      visibility: win.visible ? "visible" : "hidden",
      clipPath: regionClipPath(win.region),
    });
    element.setAttribute("aria-label", win.title || win.label || "Window");
    element.classList.toggle("layered", (win.ex_style & WS_EX_LAYERED) !== 0);
    if (title) title.textContent = win.title;
    if (frame) {
      // The page lays out in the monitor's logical pixels, as a web view at that scale does.
      const scaled = monitorScale !== 1;
      Object.assign(frame.style, {
        width: scaled ? `${100 / monitorScale}%` : "",
        height: scaled ? `${100 / monitorScale}%` : "",
        transform: scaled ? `scale(${monitorScale})` : "",
      });
    }
  }
}
