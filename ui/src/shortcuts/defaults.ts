// Every shortcut with its built-in combo. The first three are system-wide and registered by the
// shell; the rest act inside the dock window.
export const defaultShortcuts = {
  "dock.toggle": "Ctrl+Shift+V",
  "dock.clearHistory": "Ctrl+Shift+Delete",
  "quickpaste.toggle": "Ctrl+`",
  "window.close": "Escape",
  "window.openSettings": "Ctrl+/",
  "window.toggleSearch": "Ctrl+F",
  "window.toggleView": "Ctrl+L",
  "window.toggleFilter": "Ctrl+G",
  "window.toggleMore": "Ctrl+M",
  "window.toggleInbox": "Ctrl+B",
  "window.refresh": "F5",
  "app.quit": "Ctrl+Q",
  "monitoring.toggle": "Ctrl+P",
  "card.paste": "Enter",
  "card.copy": "C",
  "card.pin": "P",
  "card.pinDesktop": "D",
  "card.delete": "Delete",
  "card.queueToggle": "Space",
  "trash.restore": "R",
  "multi.saveAsAccount": "L",
  "multi.saveAsCard": "K",
  "multi.clearSelection": "Backspace",
  "trash.empty": "Ctrl+Shift+Backspace",
  "account.copyLogin": "L",
  "account.copyPassword": "K",
  "card.copyNumber": "N",
  "card.copyExp": "E",
  "card.copyCvv": "V",
  "card.copyHolder": "H",
  "file.open": "O",
  "file.showInFolder": "S",
  "file.copyPath": "C",
  "file.copyFile": "V",
} as const;

export type ShortcutId = keyof typeof defaultShortcuts;

/** Shortcut id to combo text; stored maps may carry ids this page does not know. */
export type ShortcutMap = Readonly<Record<string, string>>;

/** The defaults with the given map's text entries over them; anything else leaves the defaults. */
export function overDefaults(map: unknown): ShortcutMap {
  const merged: Record<string, string> = { ...defaultShortcuts };
  if (typeof map !== "object" || map === null || Array.isArray(map)) return merged;
  for (const [id, combo] of Object.entries(map)) if (typeof combo === "string") merged[id] = combo;
  return merged;
}
