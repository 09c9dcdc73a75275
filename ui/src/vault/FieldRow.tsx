import { Check, Copy, Eye, EyeOff } from "lucide-react";
import type { MouseEvent, ReactNode } from "react";

import { Tooltip } from "../chips";
import { useLangStore } from "../i18n/langStore";

export interface FieldRowProps {
  icon: ReactNode;
  short: string;
  /** The copy button's tooltip. */
  tip: string;
  /** The copy key as `displayCombo` shows it. */
  shortcut?: string;
  value?: string;
  onCopy(): void;
  onReveal?: () => void;
  revealed?: boolean;
  copied?: boolean;
  last?: boolean;
}

// The face's buttons act on their field alone; the card under them never sees the click.
function alone(action: () => void) {
  return (event: MouseEvent) => {
    event.stopPropagation();
    action();
  };
}

/** One field of a vault face: its name, an optional value, a reveal and a copy button. */
export function FieldRow({ icon, short, tip, shortcut, value, onCopy, onReveal, revealed = false, copied = false, last = false }: FieldRowProps) {
  const t = useLangStore((state) => state.t);
  const revealTip = revealed ? t("tip.hide") : t("tip.show");
  return (
    <div
      className={`field-row flex items-center gap-1.5 px-1.5 py-1 text-[10px] ${copied ? "field-row-copied" : ""} ${last ? "" : "border-b"}`}
      data-copied={copied || undefined}
    >
      <span className="shrink-0 opacity-80">{icon}</span>
      <span className="shrink-0 field-row-short">{short}</span>
      <span className="min-w-0 flex-1 truncate text-right font-mono text-[10px]">{value ?? ""}</span>
      {onReveal && (
        <Tooltip label={revealTip} placement="top">
          <button type="button" aria-label={revealTip} className="field-row-button shrink-0 rounded p-0.5" onClick={alone(onReveal)}>
            {revealed ? <EyeOff size={11} /> : <Eye size={11} />}
          </button>
        </Tooltip>
      )}
      <Tooltip label={tip} shortcut={shortcut} placement="top">
        <button type="button" aria-label={tip} className="field-row-button shrink-0 rounded p-0.5" onClick={alone(onCopy)}>
          {copied ? <Check size={11} /> : <Copy size={11} />}
        </button>
      </Tooltip>
    </div>
  );
}
