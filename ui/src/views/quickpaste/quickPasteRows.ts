import type { ItemSummary } from "../../items/types";

// Accounts and cards are pasted from the vault's own views, never from here.
const hidden = new Set(["credential", "card"]);

/** The rows the popup lists for the search as typed: only the text preview is searched. */
export function quickPasteRows(items: readonly ItemSummary[], search: string): ItemSummary[] {
  const needle = search.trim().toLowerCase();
  return items.filter(
    (item) => !hidden.has(item.contentType) && (needle === "" || (item.textPreview ?? "").toLowerCase().includes(needle)),
  );
}

/** The selection kept on a row: past the end of a shorter list it moves to the last row. */
export function clampSelection(selected: number, rowCount: number): number {
  return selected < rowCount ? selected : Math.max(rowCount - 1, 0);
}
