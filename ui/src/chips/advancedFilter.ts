import type { ItemSummary } from "../items/types";

export type DateRange = "all" | "today" | "week" | "month";

export interface AdvancedFilter {
  /** Empty: any source application. */
  sourceApps: readonly string[];
  dateRange: DateRange;
  pinnedOnly: boolean;
}

export const emptyAdvancedFilter: AdvancedFilter = { sourceApps: [], dateRange: "all", pinnedOnly: false };

export function isAdvancedFilterActive(filter: AdvancedFilter): boolean {
  return filter.sourceApps.length > 0 || filter.dateRange !== "all" || filter.pinnedOnly;
}

const daysBack: Readonly<Record<Exclude<DateRange, "all">, number>> = { today: 0, week: 7, month: 30 };

/** Local midnight of today, or of the day a week or 30 days before it. */
export function rangeStart(range: Exclude<DateRange, "all">, now: Date): Date {
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() - daysBack[range]);
}

export function passesAdvancedFilter(item: ItemSummary, filter: AdvancedFilter, now: Date = new Date()): boolean {
  if (filter.pinnedOnly && !item.isPinned) return false;
  if (filter.sourceApps.length > 0 && !filter.sourceApps.includes(item.sourceApp ?? "")) return false;
  if (filter.dateRange === "all") return true;
  const created = Date.parse(item.createdAt);
  // An unreadable time fails every range.
  return !Number.isNaN(created) && created >= rangeStart(filter.dateRange, now).getTime();
}

/** The source applications of the items, the most frequent first, ties in the locale's order. */
export function sourceAppsByCount(items: readonly ItemSummary[]): string[] {
  const counts = new Map<string, number>();
  for (const { sourceApp } of items) if (sourceApp) counts.set(sourceApp, (counts.get(sourceApp) ?? 0) + 1);
  return [...counts].sort(([a, countA], [b, countB]) => countB - countA || a.localeCompare(b)).map(([name]) => name);
}
