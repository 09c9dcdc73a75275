// Where a floating menu and its submenus go, so that they stay inside the window.
export const MENU_MARGIN = 6;

export interface Size {
  width: number;
  height: number;
}

export interface Point {
  x: number;
  y: number;
}

export type RowBox = Pick<DOMRect, "left" | "right" | "top">;

function keepInside(start: number, extent: number, room: number): number {
  return start + extent + MENU_MARGIN > room ? Math.max(MENU_MARGIN, room - extent - MENU_MARGIN) : start;
}

/** The menu at the point, moved back inside the window along each axis it would leave. */
export function placeMenu(at: Point, menu: Size, window: Size): Point {
  return { x: keepInside(at.x, menu.width, window.width), y: keepInside(at.y, menu.height, window.height) };
}

/** Beside the row, overlapping it by 2 px; to its left when there is no room at its right. */
export function placeSubmenu(row: RowBox, menu: Size, window: Size): Point {
  const right = row.right - 2;
  const x = right + menu.width + MENU_MARGIN > window.width ? row.left - menu.width + 2 : right;
  return { x, y: keepInside(row.top - 4, menu.height, window.height) };
}
