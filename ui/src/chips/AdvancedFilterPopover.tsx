import { Clock, Flag, Layers, X } from "lucide-react";
import type { ReactNode } from "react";

import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { emptyAdvancedFilter, isAdvancedFilterActive, sourceAppsByCount, type AdvancedFilter, type DateRange } from "./advancedFilter";

export interface AdvancedFilterPopoverProps {
  /** The history list: the source apps come from it, also while the trash is shown. */
  items: readonly ItemSummary[];
  filter: AdvancedFilter;
  onChange(filter: AdvancedFilter): void;
  onClose(): void;
}

const ranges: ReadonlyArray<{ range: DateRange; labelKey: string }> = [
  { range: "all", labelKey: "filter.time.all" },
  { range: "today", labelKey: "filter.time.today" },
  { range: "week", labelKey: "filter.time.week" },
  { range: "month", labelKey: "filter.time.month" },
];

function chosenStyle(chosen: boolean): string {
  return chosen ? "border-accent/40 bg-accent/15 text-accent" : "border-white/10 bg-white/[0.04] text-white/70 hover:bg-white/[0.06]";
}

function Section({ icon, title, children }: { icon?: ReactNode; title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2 px-3 py-2.5">
      <h3 className="flex items-center gap-1.5 text-[10px] font-semibold uppercase tracking-wide text-white/60">
        {icon}
        {title}
      </h3>
      {children}
    </section>
  );
}

/** The dock's extra filter: every change is reported at once, there is no apply button. */
export function AdvancedFilterPopover({ items, filter, onChange, onClose }: AdvancedFilterPopoverProps) {
  const t = useLangStore((state) => state.t);
  const apps = sourceAppsByCount(items);
  const active = isAdvancedFilterActive(filter);
  const toggleApp = (name: string) =>
    onChange({
      ...filter,
      sourceApps: filter.sourceApps.includes(name) ? filter.sourceApps.filter((app) => app !== name) : [...filter.sourceApps, name],
    });

  return (
    <>
      <div className="fixed inset-0 z-40" data-no-drag onClick={onClose} />
      <div
        className="fixed right-2 top-10 z-50 flex w-[280px] flex-col overflow-hidden rounded-xl border border-white/10 text-xs shadow-lg"
        style={{ maxHeight: "calc(100vh - 80px)", background: "var(--bg-base-bot)", color: "var(--fg)" }}
        data-no-drag
      >
        <header className="flex items-center justify-between px-3 pb-1 pt-2.5">
          <span className="text-[13px] font-semibold">{t("filter.title")}</span>
          <button type="button" aria-label={t("a11y.close")} className="rounded p-1 text-white/55 hover:bg-white/[0.06]" onClick={onClose}>
            <X size={14} />
          </button>
        </header>
        <div className="flex-1 overflow-y-auto" data-testid="filter-body">
          <Section icon={<Clock size={12} />} title={t("filter.time")}>
            <div className="grid grid-cols-2 gap-1.5">
              {ranges.map(({ range, labelKey }) => (
                <button
                  key={range}
                  type="button"
                  aria-pressed={filter.dateRange === range}
                  className={`rounded-md border px-2 py-1.5 text-left ${chosenStyle(filter.dateRange === range)}`}
                  onClick={() => onChange({ ...filter, dateRange: range })}
                >
                  {t(labelKey)}
                </button>
              ))}
            </div>
          </Section>
          <Section icon={<Layers size={12} />} title={t("filter.source")}>
            {apps.length === 0 ? (
              <p className="text-white/60">{t("filter.source.empty")}</p>
            ) : (
              <div className="flex flex-wrap gap-1.5">
                {apps.map((name) => (
                  <button
                    key={name}
                    type="button"
                    title={name}
                    aria-pressed={filter.sourceApps.includes(name)}
                    className={`max-w-[120px] truncate rounded-full border px-2 py-0.5 ${chosenStyle(filter.sourceApps.includes(name))}`}
                    onClick={() => toggleApp(name)}
                  >
                    {name}
                  </button>
                ))}
              </div>
            )}
          </Section>
          <Section icon={<Flag size={12} />} title={t("filter.flags")}>
            <button
              type="button"
              role="switch"
              aria-checked={filter.pinnedOnly}
              className="flex items-center justify-between rounded-md px-1 py-1 text-white/80 hover:bg-white/[0.06]"
              onClick={() => onChange({ ...filter, pinnedOnly: !filter.pinnedOnly })}
            >
              <span>{t("filter.pinnedOnly")}</span>
              <span className={`relative h-4 w-7 rounded-full ${filter.pinnedOnly ? "bg-accent" : "bg-white/15"}`}>
                <span className={`absolute top-0.5 h-3 w-3 rounded-full bg-white ${filter.pinnedOnly ? "left-3.5" : "left-0.5"}`} />
              </span>
            </button>
          </Section>
        </div>
        <footer className="flex items-center justify-between border-t border-white/10 px-3 py-2">
          <button
            type="button"
            className="btn-accent-soft disabled:opacity-40"
            disabled={!active}
            onClick={() => onChange(emptyAdvancedFilter)}
          >
            {t("filter.reset")}
          </button>
          <span className="text-[11px] text-white/60">{active ? t("filter.active") : t("filter.inactive")}</span>
        </footer>
      </div>
    </>
  );
}
