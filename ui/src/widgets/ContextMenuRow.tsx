import { Check, ChevronRight } from "lucide-react";
import { useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";

import { placeSubmenu, type Point } from "./menuPlacement";
import { MenuPanel } from "./MenuPanel";
import type { MenuRow } from "./menuRow";

export interface ContextMenuRowProps {
  row: MenuRow;
  /** Closes the whole menu, also from inside a submenu. */
  onClose(): void;
}

function Submenu({ rows, anchor, onClose }: { rows: readonly MenuRow[]; anchor: HTMLElement; onClose(): void }) {
  const panel = useRef<HTMLDivElement>(null);
  const [spot, setSpot] = useState<Point | null>(null);
  useLayoutEffect(() => {
    const box = panel.current?.getBoundingClientRect();
    if (!box) return;
    setSpot(placeSubmenu(anchor.getBoundingClientRect(), box, { width: window.innerWidth, height: window.innerHeight }));
  }, [anchor, rows.length]);
  return createPortal(
    <MenuPanel
      panelRef={panel}
      rows={rows}
      onClose={onClose}
      minWidth={180}
      style={{ left: spot?.x ?? 0, top: spot?.y ?? 0, zIndex: 10002, visibility: spot ? "visible" : "hidden" }}
    />,
    document.body,
  );
}

/** A separator line, or a button with icon, label, check mark, shortcut and submenu chevron. */
export function ContextMenuRow({ row, onClose }: ContextMenuRowProps) {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  if (row.separator) return <div role="separator" className="mx-2 my-1 h-px" style={{ background: "var(--divider)" }} />;
  const hasSubmenu = (row.submenu?.length ?? 0) > 0;
  const Icon = row.icon;
  const checkable = row.checked !== undefined;
  return (
    <div className="relative" onMouseEnter={() => hasSubmenu && setOpen(true)} onMouseLeave={() => hasSubmenu && setOpen(false)}>
      <button
        ref={button}
        type="button"
        role={checkable ? "menuitemcheckbox" : "menuitem"}
        aria-checked={checkable ? row.checked : undefined}
        aria-haspopup={hasSubmenu ? "menu" : undefined}
        aria-expanded={hasSubmenu ? open : undefined}
        className={`flex w-full items-center gap-2 px-3 py-1.5 text-left hover:bg-white/[0.06] ${open ? "bg-white/[0.06]" : ""} ${
          row.destructive ? "text-[#E54646]" : ""
        }`}
        onClick={() => {
          if (hasSubmenu) {
            setOpen((was) => !was);
            return;
          }
          row.onSelect?.();
          onClose();
        }}
      >
        {Icon && <Icon size={14} className={row.destructive ? "" : "opacity-80"} aria-hidden />}
        <span className="min-w-0 flex-1 truncate">{row.label}</span>
        {row.checked && <Check size={13} className="text-accent" aria-hidden />}
        {row.shortcut && <span className="text-[10px] text-white/60">{row.shortcut}</span>}
        {hasSubmenu && <ChevronRight size={13} className="opacity-60" aria-hidden />}
      </button>
      {open && hasSubmenu && button.current && <Submenu rows={row.submenu!} anchor={button.current} onClose={onClose} />}
    </div>
  );
}
