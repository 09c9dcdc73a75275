// The popup's keys, decided before the focused element sees them.

export interface KeyPress {
  key: string;
  ctrlKey: boolean;
  altKey: boolean;
}

export interface KeyContext {
  /** The search field's text as typed. */
  search: string;
  selected: number;
  rowCount: number;
}

export type KeyEffect = { kind: "hide" } | { kind: "select"; index: number } | { kind: "paste"; index: number };

/** A key the popup takes: its default is prevented, and with `stop` it goes no further. */
export interface KeyDecision {
  stop: boolean;
  effect: KeyEffect | null;
}

const taken = (effect: KeyEffect | null, stop = false): KeyDecision => ({ stop, effect });

// The number row and the numeric keypad give the same characters.
function digitIndex(key: string): number | null {
  return key.length === 1 && key >= "1" && key <= "9" ? Number(key) - 1 : null;
}

/** What the key does; null leaves it to the page (a digit is then typed into the search). */
export function decideQuickPasteKey(press: KeyPress, context: KeyContext): KeyDecision | null {
  const { search, selected, rowCount } = context;
  switch (press.key) {
    case "Escape":
      return taken({ kind: "hide" }, true);
    case "ArrowDown":
      return taken({ kind: "select", index: Math.max(Math.min(selected + 1, rowCount - 1), 0) });
    case "ArrowUp":
      return taken({ kind: "select", index: Math.max(selected - 1, 0) });
    case "Enter":
      return taken(selected < rowCount ? { kind: "paste", index: selected } : null);
  }
  const index = digitIndex(press.key);
  if (index === null || search !== "" || press.ctrlKey || press.altKey || index >= rowCount) return null;
  return taken({ kind: "paste", index });
}
