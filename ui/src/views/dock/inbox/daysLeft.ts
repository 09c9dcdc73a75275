const DAY_MS = 86_400_000;

/** Whole days until `expiresAt`, rounded up; 0 once it has passed or when it cannot be read. */
export function daysLeft(expiresAt: string, now: number): number {
  const at = Date.parse(expiresAt);
  if (Number.isNaN(at)) return 0;
  return Math.max(0, Math.ceil((at - now) / DAY_MS));
}

/** Rows of a section shown before "show more". */
export const ROWS_PER_SECTION = 5;

/** How many entries the two sections keep out of sight while not all are shown. */
export function hiddenCount(active: number, trash: number): number {
  return Math.max(0, active - ROWS_PER_SECTION) + Math.max(0, trash - ROWS_PER_SECTION);
}
