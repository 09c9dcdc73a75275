import { chipDefinitions, type ChipId } from "../../../chips/chipDefinitions";
import { useChipAlignmentStore } from "../../../chips/chipAlignmentStore";
import { useFilterOrderStore } from "../../../chips/filterOrderStore";
import { useLangStore } from "../../../i18n/langStore";
import { useItemsStore } from "../../../items/itemsStore";

export type ActiveChip = ChipId | "all";

/**
 * The category chips in the user's order; a click on the active chip goes back to all. Centred
 * chips are centred only while they fit: once they overflow they start at the row's left edge,
 * where scrolling reaches the first of them.
 */
export function ChipRow({ active, onChange }: { active: ActiveChip; onChange(chip: ActiveChip): void }) {
  const t = useLangStore((state) => state.t);
  const order = useFilterOrderStore((state) => state.order);
  const alignment = useChipAlignmentStore((state) => state.alignment);
  const trashCount = useItemsStore((state) => state.trashCount);
  return (
    <div
      role="toolbar"
      aria-label={t("settings.categoryOrder")}
      className={`no-scrollbar flex min-w-0 flex-1 items-center gap-1.5 overflow-x-auto ${alignment === "center" ? "[justify-content:safe_center]" : ""}`}
    >
      {order.map((id) => {
        const chip = chipDefinitions.find((definition) => definition.id === id)!;
        const on = active === id;
        return (
          <button
            key={id}
            type="button"
            data-chip={id}
            aria-pressed={on}
            className={`flex shrink-0 items-center gap-1.5 whitespace-nowrap rounded-full border px-2.5 py-0.5 text-[11px] ${
              on ? "border-accent/40 bg-accent/15 text-accent" : "border-white/10 bg-white/[0.04] text-white/70 hover:bg-white/[0.06]"
            }`}
            onClick={() => onChange(on ? "all" : id)}
          >
            <span className="h-1.5 w-1.5 rounded-full" style={{ background: chip.color }} />
            {t(chip.i18nKey)}
            {id === "trash" && (
              <span className={`inline-block min-w-[3ch] ${trashCount > 0 ? "text-white/55" : "text-white/30"}`}>· {trashCount}</span>
            )}
          </button>
        );
      })}
    </div>
  );
}
