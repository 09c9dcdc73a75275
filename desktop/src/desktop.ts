// The simulated desktop as a person sees it: monitors scaled into the browser window, the
// windows, the taskbar, and the menu or dialog that waits for an answer, all following the
// simulation's screen stream.
import { fileDialogView, messageBoxView } from "./dialog_view";
import { Input } from "./input";
import { fit, frameToDesktop, monitorOf, toDesktop, type Fit } from "./layout";
import { menuView } from "./menu_view";
import { WS_EX_NOACTIVATE, type Screen, type Waiting } from "./screen";
import type { SimChannel } from "./sim";
import { stacking } from "./stacking";
import { Taskbar } from "./taskbar";
import { WindowsView } from "./windows_view";

export class Desktop {
  private screen: Screen | null = null;
  private layout: Fit = fit([], 1, 1);
  private readonly stage: HTMLElement;
  private readonly monitors: HTMLElement;
  private readonly windows: WindowsView;
  private readonly taskbar: Taskbar;
  private readonly input: Input;
  private waitingShown = "";
  private waitingLayer: HTMLElement | null = null;
  private foregroundSeen: number | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly sim: SimChannel,
    private readonly bodies: Map<number, { body: HTMLElement; focus?: () => void }>,
  ) {
    this.stage = document.createElement("div");
    this.stage.className = "stage";
    this.monitors = document.createElement("div");
    const windowLayer = document.createElement("div");
    this.windows = new WindowsView(windowLayer, (hwnd) => bodies.get(hwnd)?.body);
    this.taskbar = new Taskbar(sim);
    this.stage.append(this.monitors, windowLayer, this.taskbar.element);
    root.append(this.stage);
    this.input = new Input(sim, {
      hotkeys: () => this.screen?.hotkeys ?? [],
      modal: () => this.screen?.waiting != null,
      activate: (hwnd) => this.activate(hwnd),
    });
    this.input.adopt(window, (x, y) => toDesktop(this.layout, x, y), (event) => {
      const element = (event.target as Element | null)?.closest?.(".window") as HTMLElement | null;
      return element?.dataset.hwnd ? Number(element.dataset.hwnd) : undefined;
    });
    // A window's page hands its frame over before its own scripts run (the bridge's page globals).
    (window as unknown as Record<string, unknown>).__QUORBIN_SCREEN__ = (frameWindow: Window) => this.adoptFrame(frameWindow);
    addEventListener("resize", () => this.relayout());
  }

  // Page pixels per desktop pixel.
  scale(): number {
    return this.layout.scale;
  }

  show(screen: Screen) {
    this.screen = screen;
    this.relayout();
    this.showWaiting(screen.waiting);
    this.followForeground(screen.foreground);
  }

  private relayout() {
    const screen = this.screen;
    if (!screen) return;
    this.layout = fit(screen.monitors, this.root.clientWidth, this.root.clientHeight);
    const { origin, size, scale, offset } = this.layout;
    Object.assign(this.stage.style, {
      width: `${size[0]}px`,
      height: `${size[1]}px`,
      transform: `translate(${offset[0]}px, ${offset[1]}px) scale(${scale})`,
    });
    this.monitors.replaceChildren(...this.monitorTiles(screen));
    const order = stacking(screen.windows);
    this.windows.update(screen.windows, order.windows, screen.monitors, origin);
    this.taskbar.update(screen.monitors[0], screen.tray, origin, order.taskbar);
  }

  private monitorTiles(screen: Screen): HTMLElement[] {
    return screen.monitors.map((monitor, index) => {
      const tile = document.createElement("div");
      tile.className = "monitor";
      tile.setAttribute("aria-label", `Monitor ${index + 1}`);
      const [left, top, right, bottom] = monitor.rect;
      Object.assign(tile.style, {
        left: `${left - this.layout.origin[0]}px`,
        top: `${top - this.layout.origin[1]}px`,
        width: `${right - left}px`,
        height: `${bottom - top}px`,
      });
      return tile;
    });
  }

  private adoptFrame(frameWindow: Window) {
    const hwnd = () => this.windows.frameOf(frameWindow);
    this.input.adopt(
      frameWindow,
      (x, y) => {
        const win = this.screen?.windows.find((w) => w.hwnd === hwnd());
        if (!win || !this.screen) return null;
        return frameToDesktop(win.rect, monitorOf(this.screen.monitors, win.rect)?.scale ?? 1, x, y);
      },
      hwnd,
    );
  }

  private activate(hwnd: number) {
    const win = this.screen?.windows.find((w) => w.hwnd === hwnd);
    if (!win || (win.ex_style & WS_EX_NOACTIVATE) !== 0 || this.screen?.foreground === hwnd) return;
    void this.sim.request({ op: "focus", hwnd });
  }

  // The keyboard focus of the page goes where the simulation's foreground is.
  private followForeground(foreground: number | null) {
    if (foreground === this.foregroundSeen) return;
    this.foregroundSeen = foreground;
    if (foreground === null) return;
    const own = this.bodies.get(foreground);
    if (own) return own.focus?.();
    const frame = this.windows.parts(foreground)?.frame;
    // Focusing the frame element would take the focus from the element its page focused (the
    // popup's search field, focused as it opens); its window keeps it.
    if (frame) frame.contentWindow?.focus();
    else this.windows.parts(foreground)?.element.focus();
  }

  private showWaiting(waiting: Waiting | null) {
    const key = JSON.stringify(waiting);
    if (key === this.waitingShown) return;
    this.waitingShown = key;
    this.waitingLayer?.remove();
    this.waitingLayer = waiting ? this.waitingView(waiting) : null;
    if (this.waitingLayer) document.body.append(this.waitingLayer);
  }

  private waitingView(waiting: Waiting): HTMLElement {
    const answered = (op: Record<string, unknown>) => {
      this.waitingLayer?.remove();
      this.waitingLayer = null;
      void this.sim.request(op);
    };
    if (waiting.kind === "menu") {
      const [x, y] = waiting.at;
      const at: [number, number] = [
        this.layout.offset[0] + (x - this.layout.origin[0]) * this.layout.scale,
        this.layout.offset[1] + (y - this.layout.origin[1]) * this.layout.scale,
      ];
      return menuView(waiting, at, {
        choose: (id) => answered({ op: "choose_menu_item", id }),
        dismiss: () => answered({ op: "dismiss_menu" }),
      });
    }
    if (waiting.kind === "message_box") return messageBoxView(waiting, (button) => answered({ op: "answer_message_box", button }));
    const op = waiting.kind === "open_dialog" ? "answer_open_dialog" : "answer_save_dialog";
    return fileDialogView(waiting, (path) => answered({ op, path }));
  }
}
