import { useLangStore } from "../../../i18n/langStore";
import type { ActiveChip } from "../toolbar/ChipRow";
import { emptyText, showsWelcome } from "./emptyState";

export function StripEmpty({ welcomeSeen, historyEmpty, chip, search, trashDays }: { welcomeSeen: boolean; historyEmpty: boolean; chip: ActiveChip; search: string; trashDays: number }) {
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  const text = emptyText({ welcome: showsWelcome(welcomeSeen, historyEmpty, chip, search), chip, trashDays, historyEmpty });
  return (
    <div className="flex h-full flex-col items-center justify-center gap-1.5 text-center" data-testid="strip-empty">
      <p className="text-[14px] font-semibold text-white/80">{t(text.titleKey)}</p>
      <p className="text-[12px] text-white/45">{text.count === undefined ? t(text.hintKey) : tn(text.hintKey, text.count)}</p>
    </div>
  );
}
