import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

import { Tooltip } from "../../../chips/Tooltip";
import { displayCombo } from "../../../shortcuts/combo";
import type { ShortcutId } from "../../../shortcuts/defaults";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";

export interface ToolButtonProps {
  icon: LucideIcon;
  tip: string;
  name: string;
  shortcutId: ShortcutId;
  accent: boolean;
  onClick(): void;
  children?: ReactNode;
}

/** A square toolbar button with a tooltip naming its shortcut. */
export function ToolButton({ icon: Icon, tip, name, shortcutId, accent, onClick, children }: ToolButtonProps) {
  const combo = useShortcutsStore((state) => state.shortcuts[shortcutId]);
  return (
    <Tooltip label={tip} shortcut={combo ? displayCombo(combo) : undefined}>
      <button
        type="button"
        aria-label={name}
        aria-pressed={accent}
        className={`relative flex h-7 w-7 shrink-0 items-center justify-center rounded-md ${accent ? "bg-accent/15 text-accent" : "text-white/60 hover:bg-white/[0.06]"}`}
        onClick={onClick}
      >
        <Icon size={15} aria-hidden />
        {children}
      </button>
    </Tooltip>
  );
}
