import { Check, CircleAlert, Copy, X } from "lucide-react";

import { Tooltip } from "../../chips/Tooltip";
import { DRAG_REGION_ATTRIBUTE } from "../../bridge/dragRegion";
import { useLangStore } from "../../i18n/langStore";

export interface FloatingHeaderProps {
  label: string;
  color: string;
  copied: boolean;
  copyFailed: boolean;
  onCopy(): void;
  onClose(): void;
}

const drag = { [DRAG_REGION_ATTRIBUTE]: "" };
const iconButton = "flex h-5 w-5 items-center justify-center rounded";

export function FloatingHeader({ label, color, copied, copyFailed, onCopy, onClose }: FloatingHeaderProps) {
  const t = useLangStore((s) => s.t);
  const copyTip = t(copyFailed ? "tip.copyFailed" : "tip.copy");
  const copyTone = copied
    ? "bg-emerald-500/90 text-white"
    : copyFailed
      ? "bg-red-500/90 text-white"
      : "text-[var(--fg-dim)] hover:bg-[var(--card-bg-hover)] hover:text-[var(--fg)]";
  return (
    <div
      className="flex items-center gap-2 border-b border-[var(--card-border)] px-2.5 py-1.5"
      style={{ background: `linear-gradient(to bottom, ${color}33, ${color}10)` }}
    >
      {/* The marker is on the region and on its label: a press on either drags the window. */}
      <div {...drag} className="flex min-w-0 flex-1 self-stretch items-center">
        <span {...drag} className="truncate text-[10px] font-bold uppercase tracking-widest" style={{ color }}>
          {label}
        </span>
      </div>
      <Tooltip label={copyTip} placement="bottom">
        <button type="button" aria-label={copyTip} className={`${iconButton} ${copyTone}`} onClick={onCopy}>
          {copied ? <Check size={12} aria-hidden /> : copyFailed ? <CircleAlert size={12} aria-hidden /> : <Copy size={12} aria-hidden />}
        </button>
      </Tooltip>
      <Tooltip label={t("tip.close")} placement="bottom">
        <button
          type="button"
          aria-label={t("tip.close")}
          className={`${iconButton} text-[var(--fg-dim)] hover:bg-red-500/80 hover:text-white`}
          onClick={onClose}
        >
          <X size={12} aria-hidden />
        </button>
      </Tooltip>
    </div>
  );
}
