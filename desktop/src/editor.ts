// The editor application's window body: a text area whose keys also reach the simulated keyboard
// (see input.ts). Ctrl+C copies its selection as the application; what the application reads
// on each Ctrl+V (its own, or the one the program sends when it pastes) is inserted at the caret;
// the caret is the application's, so that the program's popup opens beside it.
import { caretBox } from "./caret";
import type { Screen } from "./screen";
import type { SimChannel } from "./sim";
import { copyText, pastesOf } from "./sim_clipboard";
import { utf16Text } from "./unicode_text";

const CF_UNICODETEXT = 13;

export class Editor {
  readonly body: HTMLElement;
  readonly area: HTMLTextAreaElement;
  private pastesSeen: number | null = null;
  private lastCaret = "";

  constructor(
    private readonly sim: SimChannel,
    private readonly app: string,
    // The window element's top-left corner and the page's scale, to place the caret.
    private readonly windowOrigin: () => { element: HTMLElement | undefined; scale: number },
  ) {
    this.body = document.createElement("div");
    this.body.className = "editor";
    this.area = document.createElement("textarea");
    this.area.setAttribute("aria-label", "Editor text");
    this.area.spellcheck = false;
    this.body.append(this.area);
    this.area.addEventListener("keydown", (event) => this.onKey(event));
    for (const name of ["input", "keyup", "click", "select", "focus"]) this.area.addEventListener(name, () => this.sendCaret());
  }

  private onKey(event: KeyboardEvent) {
    const ctrlOnly = event.ctrlKey && !event.altKey && !event.metaKey;
    if (!ctrlOnly) return;
    if (event.code === "KeyC") {
      event.preventDefault();
      const text = this.area.value.slice(this.area.selectionStart, this.area.selectionEnd);
      if (text) void copyText(this.sim, this.app, text);
    } else if (event.code === "KeyV") {
      // The application reads the clipboard itself; its read comes back through the screen.
      event.preventDefault();
    }
  }

  // Inserts what each new paste of the application read.
  async update(screen: Screen) {
    const pastes = screen.apps.find((a) => a.app === this.app)?.pastes ?? 0;
    const seen = this.pastesSeen;
    this.pastesSeen = pastes;
    if (seen === null || pastes <= seen) return;
    for (const paste of await pastesOf(this.sim, this.app, seen)) {
      if (paste.format === CF_UNICODETEXT) this.insert(utf16Text(paste.bytes));
    }
  }

  private insert(text: string) {
    const { selectionStart, selectionEnd } = this.area;
    this.area.setRangeText(text, selectionStart, selectionEnd, "end");
    this.sendCaret();
  }

  private sendCaret() {
    const { element, scale } = this.windowOrigin();
    if (!element) return;
    const box = caretBox(this.area);
    const areaAt = this.area.getBoundingClientRect();
    const windowAt = element.getBoundingClientRect();
    const x = Math.round((areaAt.left - windowAt.left) / scale + box.x);
    const y = Math.round((areaAt.top - windowAt.top) / scale + box.y);
    const rect = [x, y, x + 1, Math.round(y + box.height)];
    const key = rect.join(",");
    if (key === this.lastCaret) return;
    this.lastCaret = key;
    void this.sim.request({ op: "set_caret", app: this.app, rect });
  }
}
