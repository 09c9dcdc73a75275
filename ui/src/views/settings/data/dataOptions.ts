import type { Translate } from "../../../i18n/langStore";
import type { DropdownOption } from "../controls/Dropdown";

const historyDays = [1, 3, 7, 14, 30, 60, 90, 0];
const trashDays = [1, 3, 7, 14, 30, 0];
const leadTimeDays = [1, 2, 3, 7];

// The option values are the day counts as decimal text; 0 is "never".
function dayOptions(days: readonly number[], prefix: string, t: Translate): Array<DropdownOption<string>> {
  return days.map((count) => ({ value: String(count), label: t(`${prefix}.${count === 0 ? "never" : `${count}d`}`) }));
}

export const historyRetentionOptions = (t: Translate) => dayOptions(historyDays, "settings.retention", t);
export const trashRetentionOptions = (t: Translate) => dayOptions(trashDays, "settings.trashRetention", t);
export const leadTimeOptions = (t: Translate) => dayOptions(leadTimeDays, "settings.expiringInbox.threshold", t);

export const MAX_SIZE_RANGE = { low: 1, high: 100 } as const;

/** The maximum content size the shell is sent: 1 to 100 MB. */
export function clampMaxSize(mb: number): number {
  return Math.min(MAX_SIZE_RANGE.high, Math.max(MAX_SIZE_RANGE.low, mb));
}
