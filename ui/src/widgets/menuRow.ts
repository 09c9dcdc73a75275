import type { LucideIcon } from "lucide-react";

/** One row of a floating menu; a separator carries only `id`, an empty `label` and `separator`. */
export interface MenuRow {
  id: string;
  label: string;
  icon?: LucideIcon;
  /** A combo's display text. */
  shortcut?: string;
  onSelect?(): void;
  separator?: boolean;
  destructive?: boolean;
  /** Present on rows that show a check mark when chosen. */
  checked?: boolean;
  submenu?: MenuRow[];
}

export function separatorRow(id: string): MenuRow {
  return { id, label: "", separator: true };
}
