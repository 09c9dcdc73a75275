import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";

import { MenuPanel } from "./MenuPanel";
import { placeMenu, type Point } from "./menuPlacement";
import type { MenuRow } from "./menuRow";
import { registerModal } from "./modalState";

export interface ContextMenuProps {
  /** Window coordinates of the point it opened at. */
  x: number;
  y: number;
  items: readonly MenuRow[];
  onClose(): void;
}

/** A floating menu over everything, kept inside the window; mounted means open. */
export function ContextMenu({ x, y, items, onClose }: ContextMenuProps) {
  const panel = useRef<HTMLDivElement>(null);
  const [spot, setSpot] = useState<Point>({ x, y });
  const close = useRef(onClose);
  close.current = onClose;

  // Escape closes it while it is the topmost layer.
  useEffect(() => registerModal(() => close.current()), []);

  useLayoutEffect(() => {
    const box = panel.current?.getBoundingClientRect();
    if (!box) return;
    setSpot(placeMenu({ x, y }, box, { width: window.innerWidth, height: window.innerHeight }));
  }, [x, y, items.length]);

  useEffect(() => {
    const onPress = (event: MouseEvent) => {
      const target = event.target as Node | null;
      // Submenus are panels of their own, portalled beside this one.
      const inside = [...document.querySelectorAll(".context-menu")].some((menu) => target && menu.contains(target));
      if (!inside) close.current();
    };
    document.addEventListener("mousedown", onPress, true);
    return () => document.removeEventListener("mousedown", onPress, true);
  }, []);

  return createPortal(
    <MenuPanel panelRef={panel} rows={items} onClose={onClose} minWidth={220} style={{ left: spot.x, top: spot.y, zIndex: 10001 }} />,
    document.body,
  );
}
