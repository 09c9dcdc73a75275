// The taskbar along the bottom of the primary monitor, outside its work area, with the icons of
// the notification area: a click is the user's click on the icon, with the button used.
import type { Monitor, TrayIcon } from "./screen";
import type { SimChannel } from "./sim";

export class Taskbar {
  readonly element: HTMLElement;
  private readonly tray: HTMLElement;
  private shown = "";

  constructor(private readonly sim: SimChannel) {
    this.element = document.createElement("footer");
    this.element.className = "taskbar";
    this.element.setAttribute("aria-label", "Taskbar");
    this.tray = document.createElement("div");
    this.tray.className = "tray";
    this.tray.setAttribute("role", "toolbar");
    this.tray.setAttribute("aria-label", "Notification area");
    this.element.append(this.tray);
  }

  // `z`: the taskbar's place among the windows (see stacking.ts).
  update(primary: Monitor | undefined, icons: TrayIcon[], origin: [number, number], z: number) {
    this.element.style.zIndex = String(z);
    if (primary) {
      const [left, , right, bottom] = primary.rect;
      // A monitor whose work area is all of it still shows the taskbar, over its bottom.
      const top = primary.work[3] < bottom ? primary.work[3] : bottom - 40;
      Object.assign(this.element.style, {
        left: `${left - origin[0]}px`,
        top: `${top - origin[1]}px`,
        width: `${right - left}px`,
        height: `${bottom - top}px`,
      });
    }
    const key = JSON.stringify(icons);
    if (key === this.shown) return;
    this.shown = key;
    this.tray.replaceChildren(...icons.map((icon) => this.iconButton(icon)));
  }

  private iconButton(icon: TrayIcon): HTMLElement {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "tray-icon";
    button.title = icon.tip;
    button.setAttribute("aria-label", icon.tip);
    const image = document.createElement("img");
    image.src = "/icon.png";
    image.alt = "";
    button.append(image);
    button.addEventListener("click", () => void this.sim.request({ op: "click_tray", id: icon.id, button: "left" }));
    button.addEventListener("contextmenu", (event) => {
      event.preventDefault();
      void this.sim.request({ op: "click_tray", id: icon.id, button: "right" });
    });
    return button;
  }
}
