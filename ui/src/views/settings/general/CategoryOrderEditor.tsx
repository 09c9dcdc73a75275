import { ChevronDown, ChevronUp } from "lucide-react";

import { chipDefinitions, useFilterOrderStore, type ChipDefinition } from "../../../chips";
import { useLangStore } from "../../../i18n/langStore";
import { moveInOrder, type Direction } from "./moveInOrder";

const moveButtonClass = "rounded p-0.5 text-white/70 hover:bg-white/[0.06] disabled:opacity-30 disabled:hover:bg-transparent";

export function CategoryOrderEditor() {
  const t = useLangStore((state) => state.t);
  const order = useFilterOrderStore((state) => state.order);
  const chips = order
    .map((id) => chipDefinitions.find((chip) => chip.id === id))
    .filter((chip): chip is ChipDefinition => chip !== undefined);
  const move = (index: number, direction: Direction) => void useFilterOrderStore.getState().setOrder(moveInOrder(order, index, direction));

  return (
    <div>
      <ul className="rounded-md border border-white/10 bg-white/[0.04]" aria-label={t("settings.categoryOrder")}>
        {chips.map((chip, index) => {
          const name = t(chip.i18nKey);
          return (
            <li key={chip.id} className="flex items-center gap-2.5 border-b border-white/[0.06] px-3 py-1.5 text-[13px] last:border-b-0">
              <span aria-hidden className="h-2 w-2 shrink-0 rounded-full" style={{ background: chip.color }} />
              <span className="flex-1">{name}</span>
              <button
                type="button"
                className={moveButtonClass}
                aria-label={`${t("settings.categoryOrder.moveUp")}: ${name}`}
                disabled={index === 0}
                onClick={() => move(index, -1)}
              >
                <ChevronUp size={14} aria-hidden />
              </button>
              <button
                type="button"
                className={moveButtonClass}
                aria-label={`${t("settings.categoryOrder.moveDown")}: ${name}`}
                disabled={index === chips.length - 1}
                onClick={() => move(index, 1)}
              >
                <ChevronDown size={14} aria-hidden />
              </button>
            </li>
          );
        })}
      </ul>
      <div className="mt-3 flex items-center justify-between gap-4">
        <span className="settings-hint text-[12px]">{t("settings.categoryOrder.resetHint")}</span>
        <button
          type="button"
          className="rounded-md border border-white/10 px-2.5 py-1 text-[12px] text-white/70 hover:bg-white/[0.06]"
          onClick={() => void useFilterOrderStore.getState().reset()}
        >
          {t("settings.categoryOrder.reset")}
        </button>
      </div>
    </div>
  );
}
