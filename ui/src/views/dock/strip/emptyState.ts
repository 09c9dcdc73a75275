import type { ActiveChip } from "../toolbar/ChipRow";

export interface EmptyText {
  titleKey: string;
  hintKey: string;
  /** Plural hints are looked up with this count. */
  count?: number;
}

export interface EmptySituation {
  welcome: boolean;
  chip: ActiveChip;
  trashDays: number;
  historyEmpty: boolean;
}

/** The two lines the strip shows in place of cards, first case that applies. */
export function emptyText({ welcome, chip, trashDays, historyEmpty }: EmptySituation): EmptyText {
  if (welcome) return { titleKey: "welcome.hello", hintKey: "welcome.openHint" };
  if (chip === "trash")
    return trashDays === 0
      ? { titleKey: "empty.trash.title", hintKey: "empty.trash.hint.never" }
      : { titleKey: "empty.trash.title", hintKey: "empty.trash.hint", count: trashDays };
  if (historyEmpty) return { titleKey: "empty.title", hintKey: "empty.hint" };
  if (chip === "pinned") return { titleKey: "empty.pinned.title", hintKey: "empty.pinned.hint" };
  return { titleKey: "empty.search.title", hintKey: "empty.search.hint" };
}

/** The welcome shows until any history was seen, over an empty history, all chips and no query. */
export function showsWelcome(welcomeSeen: boolean, historyEmpty: boolean, chip: ActiveChip, search: string): boolean {
  return !welcomeSeen && historyEmpty && chip === "all" && search === "";
}
