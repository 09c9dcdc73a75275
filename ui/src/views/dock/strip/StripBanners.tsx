import { Trash, X } from "lucide-react";

import { Tooltip } from "../../../chips/Tooltip";
import { useLangStore } from "../../../i18n/langStore";
import { displayCombo } from "../../../shortcuts/combo";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";
import { KeyHint } from "./KeyHint";

export function QueueBanner({ count, trash, sensitive, onClear }: { count: number; trash: boolean; sensitive: boolean; onClear(): void }) {
  const t = useLangStore((state) => state.t);
  const shortcuts = useShortcutsStore((state) => state.shortcuts);
  const clearCombo = shortcuts["multi.clearSelection"];
  // The pieces are separated by single spaces.
  const pieces = trash
    ? [t("queue.trashHint"), <KeyHint key="restore" combo={shortcuts["trash.restore"]} />, t("queue.toRestore"), <KeyHint key="purge" combo={shortcuts["card.delete"]} />, t("queue.toPurge")]
    : [
        t("queue.hint"),
        ...(sensitive ? [] : [<KeyHint key="paste" combo={shortcuts["card.paste"]} />, t("queue.toPaste")]),
        <KeyHint key="toggle" combo={shortcuts["card.queueToggle"]} />,
        t("queue.toToggle"),
      ];
  return (
    <div className="mx-2.5 mt-1 flex shrink-0 items-center justify-between gap-2 rounded-md bg-accent/10 px-2.5 py-1 text-[11px] text-white/70" data-testid="queue-banner">
      <p className="min-w-0 truncate">
        <b className="text-white/85">{count}</b>
        {pieces.map((piece, index) => (
          <span key={index}> {piece}</span>
        ))}
      </p>
      <Tooltip label={t("ctx.clearSelection")} shortcut={clearCombo ? displayCombo(clearCombo) : undefined} placement="top">
        <button type="button" aria-label={t("ctx.clearSelection")} className="btn-accent-soft shrink-0 text-[11px]" onClick={onClear}>
          <X size={11} aria-hidden />
          {t("queue.clear")}
        </button>
      </Tooltip>
    </div>
  );
}

export function TrashBanner({ count, onEmpty }: { count: number; onEmpty(): void }) {
  const t = useLangStore((state) => state.t);
  const tn = useLangStore((state) => state.tn);
  const combo = useShortcutsStore((state) => state.shortcuts["trash.empty"]);
  return (
    <div className="mx-2.5 mt-1 flex shrink-0 items-center justify-between gap-2 px-2.5 py-0.5 text-[11px] text-white/55" data-testid="trash-banner">
      <p className="min-w-0 truncate">
        <b className="text-white/85">{count}</b> {tn("trash.hint", count)}
      </p>
      <Tooltip label={t("trash.empty")} shortcut={combo ? displayCombo(combo) : undefined} placement="top">
        <button type="button" className="btn-danger-soft shrink-0 text-[11px]" onClick={onEmpty}>
          <Trash size={11} aria-hidden />
          {t("trash.empty")}
        </button>
      </Tooltip>
    </div>
  );
}
