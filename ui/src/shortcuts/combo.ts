import { ownEntry } from "../util/ownEntry";

// A combo is the modifier words in the fixed order Ctrl, Shift, Alt, Meta and one key name,
// joined by "+". The key name comes from the physical key, so it does not depend on the layout.

const punctuation: Readonly<Record<string, string>> = {
  Slash: "/",
  Backslash: "\\",
  Period: ".",
  Comma: ",",
  Semicolon: ";",
  Quote: "'",
  Backquote: "`",
  Minus: "-",
  Equal: "=",
  BracketLeft: "[",
  BracketRight: "]",
};

const modifierCodes = new Set(["ControlLeft", "ControlRight", "ShiftLeft", "ShiftRight", "AltLeft", "AltRight", "MetaLeft", "MetaRight"]);

const modifierWords = ["Ctrl", "Shift", "Alt", "Meta"];

export type KeyPress = Pick<KeyboardEvent, "code" | "ctrlKey" | "shiftKey" | "altKey" | "metaKey">;

/** The key name of a physical key; none for a modifier key itself. */
export function keyName(code: string): string | undefined {
  if (/^Key[A-Z]$/.test(code)) return code.slice(3);
  if (/^Digit[0-9]$/.test(code)) return code.slice(5);
  if (modifierCodes.has(code)) return undefined;
  return ownEntry(punctuation, code) ?? code;
}

export function comboFromEvent(event: KeyPress): string {
  const parts: string[] = [];
  if (event.ctrlKey) parts.push("Ctrl");
  if (event.shiftKey) parts.push("Shift");
  if (event.altKey) parts.push("Alt");
  if (event.metaKey) parts.push("Meta");
  const key = keyName(event.code);
  if (key !== undefined) parts.push(key);
  return parts.join("+");
}

/** Exactly this combo: a combo without modifiers does not fire while one is held. */
export function matchesShortcut(combo: string, event: KeyPress): boolean {
  return comboFromEvent(event) === combo;
}

/** False while only modifiers have been pressed. */
export function isCompleteCombo(combo: string): boolean {
  if (combo === "") return false;
  const parts = combo.split("+");
  return !modifierWords.includes(parts[parts.length - 1]);
}

export function displayCombo(combo: string): string {
  return combo.replaceAll("+", " + ");
}
