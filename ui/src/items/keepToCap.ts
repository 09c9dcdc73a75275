import type { ItemSummary } from "./types";

/** How many history items a list holds, and how many unpinned ones the store keeps. */
const HISTORY_CAP = 500;

/**
 * The list, newest first, cut to what the store still holds within `cap` entries: every pinned
 * item stays (the store never drops one for space), and the unpinned ones fill the room the pinned
 * leave, newest first. A capture past the cap has already deleted the oldest unpinned items in the
 * store; a card for one of them would paste nothing.
 */
export function keepToCap(items: readonly ItemSummary[], cap = HISTORY_CAP): ItemSummary[] {
  const pinned = items.reduce((count, item) => (item.isPinned ? count + 1 : count), 0);
  let unpinnedRoom = Math.max(0, cap - pinned);
  const kept = items.filter((item) => item.isPinned || unpinnedRoom-- > 0);
  // Only more pinned items than the cap leave the list too long; the newest of them are kept.
  return kept.length > cap ? kept.slice(0, cap) : kept;
}
