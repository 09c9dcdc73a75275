import { displayCombo } from "../shortcuts/combo";
import type { ShortcutId } from "../shortcuts/defaults";
import { useShortcutsStore } from "../shortcuts/shortcutsStore";

/** The display form of a shortcut in the window's current map. */
export function useShortcutText(id: ShortcutId): string {
  return displayCombo(useShortcutsStore((state) => state.shortcuts[id]));
}
