// The person's keyboard and pointer on the desktop page, its windows' frames included, as the
// simulated keyboard and cursor: every key reaches the simulated keyboard, and a key that a
// registered hot key takes reaches no page, as Windows swallows it; a press on a window brings
// it to the front through the simulation, and the buttons go down and up there too.
import { hotKeyTakes, mouseButton, virtualKey } from "./keys";
import type { HotKey } from "./screen";
import type { SimChannel } from "./sim";

export interface InputState {
  hotkeys(): HotKey[];
  // A menu or dialog waits for the user: keys stay with it.
  modal(): boolean;
  activate(hwnd: number): void;
}

export class Input {
  private cursorBusy = false;
  private cursorNext: [number, number] | null = null;

  constructor(
    private readonly sim: SimChannel,
    private readonly state: InputState,
  ) {}

  // `at` turns an event's client point into desktop coordinates; `windowOf` names the window
  // a press landed on, if any.
  adopt(target: Window, at: (x: number, y: number) => [number, number] | null, windowOf: (event: Event) => number | undefined) {
    target.addEventListener("keydown", (event) => this.key(event, false), true);
    target.addEventListener("keyup", (event) => this.key(event, true), true);
    target.addEventListener("pointermove", (event) => {
      const point = at(event.clientX, event.clientY);
      if (point) this.moveCursor(point);
    }, true);
    target.addEventListener("pointerdown", (event) => {
      const point = at(event.clientX, event.clientY);
      if (point) this.moveCursor(point);
      if (this.state.modal()) return;
      const hwnd = windowOf(event);
      if (hwnd !== undefined) this.state.activate(hwnd);
      this.button(event, "mouse_down");
    }, true);
    // A release anywhere on the page ends what the press began, a window drag included.
    target.addEventListener("pointerup", (event) => {
      const point = at(event.clientX, event.clientY);
      if (point) this.moveCursor(point);
      if (!this.state.modal()) this.button(event, "mouse_up");
    }, true);
  }

  // The simulation knows the left and the right button.
  private button(event: PointerEvent, op: "mouse_down" | "mouse_up") {
    const button = mouseButton(event.button);
    if (button) void this.sim.request({ op, button });
  }

  private key(event: KeyboardEvent, up: boolean) {
    if (this.state.modal()) return;
    const vk = virtualKey(event.code);
    if (vk === null) return;
    if (!up && hotKeyTakes(this.state.hotkeys(), vk, event)) {
      event.preventDefault();
      event.stopImmediatePropagation();
    }
    void this.sim.request({ op: "type", keys: [{ vk, up }] });
  }

  // One cursor move in flight at a time; the latest point waits for it.
  private moveCursor(point: [number, number]) {
    if (this.cursorBusy) {
      this.cursorNext = point;
      return;
    }
    this.cursorBusy = true;
    void this.sim.request({ op: "set_cursor", x: point[0], y: point[1] }).finally(() => {
      this.cursorBusy = false;
      const next = this.cursorNext;
      this.cursorNext = null;
      if (next) this.moveCursor(next);
    });
  }
}
