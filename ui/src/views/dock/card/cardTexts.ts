// The age text of a card.
const SECOND = 1000;
const MINUTE = 60 * SECOND;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

/** The age of `createdAt` at `now` in whole units; empty for a time that does not parse or lies ahead. */
export function relativeTime(createdAt: string, now: number, nowText: string): string {
  const created = Date.parse(createdAt);
  const age = now - created;
  if (Number.isNaN(created) || age < 0) return "";
  if (age < 5 * SECOND) return nowText;
  if (age < MINUTE) return `${Math.floor(age / SECOND)}s`;
  if (age < HOUR) return `${Math.floor(age / MINUTE)}m`;
  if (age < DAY) return `${Math.floor(age / HOUR)}h`;
  const days = Math.floor(age / DAY);
  if (days < 7) return `${days}d`;
  const weeks = Math.floor(days / 7);
  if (weeks < 5) return `${weeks}w`;
  const months = Math.floor(days / 30);
  if (months < 12) return `${months}mo`;
  return `${Math.max(1, Math.floor(days / 365))}y`;
}
