import type { ReactNode } from "react";

import { useLangStore } from "../../../i18n/langStore";
import { daysLeft } from "./daysLeft";
import type { ExpiringItem } from "./useExpiringLists";

export interface ExpiringSectionProps {
  sectionIcon: ReactNode;
  title: string;
  hint: string;
  items: readonly ExpiringItem[];
  actionIcon: ReactNode;
  actionLabel: string;
  onAction(id: string): void;
  now: number;
}

/** One side of the inbox: its entries, most urgent first, each with the one action that keeps it. */
export function ExpiringSection({ sectionIcon, title, hint, items, actionIcon, actionLabel, onAction, now }: ExpiringSectionProps) {
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  return (
    <section className="px-3 py-2" aria-label={title}>
      <h3 className="flex items-center gap-1.5 text-[10px] font-semibold uppercase tracking-wide text-[#e54646]">
        {sectionIcon}
        {title}
      </h3>
      <p className="mb-1.5 mt-0.5 text-[10px]" style={{ color: "var(--fg-dim)" }}>
        {hint}
      </p>
      <ul className="flex flex-col gap-1">
        {items.map(({ summary, expiresAt }) => {
          const days = daysLeft(expiresAt, now);
          return (
            <li key={summary.id} className="inbox-row flex items-center gap-2 rounded-md px-2 py-1.5">
              <div className="min-w-0 flex-1">
                <div className="truncate text-[11px]">{summary.textPreview ?? summary.contentType}</div>
                <div className="text-[10px]" style={{ color: days <= 1 ? "#e54646" : "var(--fg-dim)" }}>
                  {days === 0 ? t("inbox.expiry.today") : tn("inbox.expiry", days)}
                </div>
              </div>
              <button
                type="button"
                aria-label={actionLabel}
                title={actionLabel}
                className="inbox-action shrink-0 rounded p-1"
                onClick={() => onAction(summary.id)}
              >
                {actionIcon}
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
