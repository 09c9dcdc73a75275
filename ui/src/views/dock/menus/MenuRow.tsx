import type { LucideIcon } from "lucide-react";

import { displayCombo } from "../../../shortcuts/combo";
import type { ShortcutId } from "../../../shortcuts/defaults";
import { useShortcutsStore } from "../../../shortcuts/shortcutsStore";

export interface MenuRowProps {
  icon: LucideIcon;
  label: string;
  keyHint: ShortcutId;
  destructive?: boolean;
  accent?: boolean;
  onClick(): void;
}

/** A row of the More menu: icon, label, and the key hint at the right. */
export function MenuRow({ icon: Icon, label, keyHint, destructive = false, accent = false, onClick }: MenuRowProps) {
  const combo = useShortcutsStore((state) => state.shortcuts[keyHint]);
  const tone = destructive ? "menu-row-danger" : accent ? "text-accent hover:bg-white/[0.06]" : "text-white/80 hover:bg-white/[0.06]";
  return (
    <button type="button" role="menuitem" className={`flex w-full items-center gap-2.5 px-3 py-1.5 text-left text-xs ${tone}`} onClick={onClick}>
      <Icon size={14} aria-hidden />
      <span className="min-w-0 flex-1 truncate">{label}</span>
      {combo && <span className="font-mono text-[10px] text-white/60">{displayCombo(combo)}</span>}
    </button>
  );
}
