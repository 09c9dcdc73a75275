import type { Translate, TranslatePlural } from "../../../i18n/langStore";

export interface ImportSummary {
  settingsApplied: boolean;
  shortcutsApplied: number;
  itemsImported: number;
  itemsSkipped: number;
  accountsImported: number;
  cardsImported: number;
  frontendSettings?: unknown;
}

const counted: ReadonlyArray<[keyof ImportSummary, string]> = [
  ["shortcutsApplied", "backup.import.kind.shortcuts"],
  ["itemsImported", "backup.import.kind.items"],
  ["accountsImported", "backup.import.kind.accounts"],
  ["cardsImported", "backup.import.kind.cards"],
];

/** What an import brought, as the success toast's subtitle; skipped items are not named. */
export function importSummaryText(summary: ImportSummary, t: Translate, tn: TranslatePlural): string {
  const parts: string[] = [];
  if (summary.settingsApplied) parts.push(t("backup.import.kind.settings"));
  for (const [field, key] of counted) {
    const count = summary[field];
    if (typeof count === "number" && count > 0) parts.push(tn(key, count));
  }
  return parts.length > 0 ? parts.join(" · ") : t("backup.import.nothingNew");
}
