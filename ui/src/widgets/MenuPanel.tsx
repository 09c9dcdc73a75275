import type { CSSProperties, Ref } from "react";

import { ContextMenuRow } from "./ContextMenuRow";
import type { MenuRow } from "./menuRow";

export interface MenuPanelProps {
  rows: readonly MenuRow[];
  /** Closes the whole menu. */
  onClose(): void;
  minWidth: number;
  style: CSSProperties;
  panelRef?: Ref<HTMLDivElement>;
}

/** The panel of a menu or a submenu. */
export function MenuPanel({ rows, onClose, minWidth, style, panelRef }: MenuPanelProps) {
  return (
    <div
      ref={panelRef}
      role="menu"
      data-no-drag
      className="context-menu fixed flex select-none flex-col rounded-lg py-1 text-xs shadow-2xl"
      style={{ minWidth, background: "var(--bg-base-bot)", border: "1px solid var(--card-border)", color: "var(--fg)", ...style }}
      // No browser menu, and no menu of what lies behind it.
      onContextMenu={(event) => {
        event.preventDefault();
        event.stopPropagation();
      }}
    >
      {rows.map((row) => (
        <ContextMenuRow key={row.id} row={row} onClose={onClose} />
      ))}
    </div>
  );
}

