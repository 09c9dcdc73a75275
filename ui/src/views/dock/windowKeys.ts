// The dock's window keys as one table, tried in order by one capture-phase listener: the first
// row whose combo matches takes the key, unless it is one that text fields keep.
import { matchesShortcut, type KeyPress } from "../../shortcuts/combo";
import type { ShortcutId, ShortcutMap } from "../../shortcuts/defaults";

export interface WindowKeyActions {
  /** Closes the first open panel; false when none was open, so the key goes on to others. */
  closePanel(): boolean;
  openSettings(): void;
  toggleSearch(): void;
  toggleView(): void;
  toggleFilter(): void;
  toggleMore(): void;
  toggleInbox(): void;
  refresh(): void;
  requestEmptyTrash(): void;
  quit(): void;
  toggleMonitoring(): void;
}

interface WindowKeyRow {
  id: ShortcutId;
  /** Skipped when the key was typed into a text field. */
  notInTextFields: boolean;
  /** False leaves the key unhandled. */
  run(actions: WindowKeyActions): boolean | void;
}

export const windowKeyRows: readonly WindowKeyRow[] = [
  { id: "window.close", notInTextFields: false, run: (actions) => actions.closePanel() },
  { id: "window.openSettings", notInTextFields: false, run: (actions) => actions.openSettings() },
  { id: "window.toggleSearch", notInTextFields: false, run: (actions) => actions.toggleSearch() },
  { id: "window.toggleView", notInTextFields: true, run: (actions) => actions.toggleView() },
  { id: "window.toggleFilter", notInTextFields: true, run: (actions) => actions.toggleFilter() },
  { id: "window.toggleMore", notInTextFields: true, run: (actions) => actions.toggleMore() },
  { id: "window.toggleInbox", notInTextFields: true, run: (actions) => actions.toggleInbox() },
  { id: "window.refresh", notInTextFields: false, run: (actions) => actions.refresh() },
  { id: "trash.empty", notInTextFields: false, run: (actions) => actions.requestEmptyTrash() },
  { id: "app.quit", notInTextFields: false, run: (actions) => actions.quit() },
  { id: "monitoring.toggle", notInTextFields: false, run: (actions) => actions.toggleMonitoring() },
];

/**
 * Handles a window key; true when a row took it (the caller then prevents its default and stops
 * it). The bridge may already have cancelled the browser's default for the key: that changes nothing here.
 */
export function dispatchWindowKey(event: KeyPress, inTextField: boolean, shortcuts: ShortcutMap, actions: WindowKeyActions): boolean {
  const row = windowKeyRows.find(({ id }) => {
    const combo = shortcuts[id];
    return combo !== undefined && matchesShortcut(combo, event);
  });
  if (!row || (row.notInTextFields && inTextField)) return false;
  return row.run(actions) !== false;
}
