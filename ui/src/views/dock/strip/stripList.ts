import { passesAdvancedFilter, type AdvancedFilter } from "../../../chips/advancedFilter";
import { matchesChip } from "../../../chips/matchesChip";
import { matchesSearch } from "../../../chips/matchesSearch";
import type { ItemSummary } from "../../../items/types";
import type { ActiveChip } from "../toolbar/ChipRow";

export interface StripSource {
  items: readonly ItemSummary[];
  trashedItems: readonly ItemSummary[];
  chip: ActiveChip;
  advancedFilter: AdvancedFilter;
  search: string;
  now?: Date;
}

/** What the strip shows, in the store's order: the trash for the trash chip, else the history by chip. */
export function stripList({ items, trashedItems, chip, advancedFilter, search, now = new Date() }: StripSource): ItemSummary[] {
  const source = chip === "trash" ? trashedItems : items.filter((item) => matchesChip(chip, item));
  return source.filter((item) => passesAdvancedFilter(item, advancedFilter, now) && matchesSearch(item, search));
}

/** The queue with `id` added at its end, or taken out when present. */
export function toggleQueue(queue: readonly string[], id: string): string[] {
  return queue.includes(id) ? queue.filter((queued) => queued !== id) : [...queue, id];
}

/** The queued ids still in the list, in queue order; the same array when none left. */
export function keepQueued(queue: string[], list: readonly ItemSummary[]): string[] {
  const shown = new Set(list.map((item) => item.id));
  const kept = queue.filter((id) => shown.has(id));
  return kept.length === queue.length ? queue : kept;
}

/** The 1-based place of `id` in the queue, or null. */
export function queueNumber(queue: readonly string[], id: string): number | null {
  const at = queue.indexOf(id);
  return at < 0 ? null : at + 1;
}

const sensitiveTypes = new Set(["credential", "card"]);

/** True when a queued id belongs to an account or a payment card of the history. */
export function queueHasSensitive(queue: readonly string[], items: readonly ItemSummary[]): boolean {
  return queue.some((id) => items.some((item) => item.id === id && sensitiveTypes.has(item.contentType)));
}
