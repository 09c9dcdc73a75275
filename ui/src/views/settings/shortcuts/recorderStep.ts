import { comboFromEvent, isCompleteCombo, type KeyPress } from "../../../shortcuts/combo";

export type RecorderKey = KeyPress & Pick<KeyboardEvent, "key">;

/** What one key press does to a recording: end it, empty the box, or show a combo (saved or not). */
export type RecorderStep = { kind: "cancel" } | { kind: "clear" } | { kind: "show"; combo: string } | { kind: "accept"; combo: string };

const specialKeys = new Set(["Escape", "Tab", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"]);

function bare(event: RecorderKey): boolean {
  return !event.ctrlKey && !event.shiftKey && !event.altKey && !event.metaKey;
}

function isSpecialKey(key: string): boolean {
  return /^F\d{1,2}$/.test(key) || specialKeys.has(key);
}

/**
 * A system-wide shortcut needs a modifier (Shift only together with another key) or a special key;
 * a shortcut inside the window takes any complete combo.
 */
export function recorderStep(event: RecorderKey, global: boolean): RecorderStep {
  if (bare(event) && event.key === "Escape") return { kind: "cancel" };
  if (bare(event) && event.key === "Backspace") return { kind: "clear" };
  const combo = comboFromEvent(event);
  if (!isCompleteCombo(combo)) return { kind: "show", combo };
  const parts = combo.split("+");
  const modified = event.ctrlKey || event.altKey || event.metaKey || (event.shiftKey && parts.length > 1);
  if (global && !isSpecialKey(parts[parts.length - 1]) && !modified) return { kind: "show", combo };
  return { kind: "accept", combo };
}
