// Pinning an item to the desktop opens its floating window a little above the point it was
// pinned from, in logical screen pixels.
import { invoke } from "../bridge/ipc";
import { currentWindow, type Position } from "../bridge/window";
import { useLangStore } from "../i18n/langStore";
import type { ItemSummary } from "../items/types";
import { notify } from "../notify/notify";
import { itemLabel } from "./itemLabel";

const LIFT = 220;
const MIN_TOP = 20;
/** Where the window opens when the strip cannot say where its card is. */
export const FALLBACK_PLACE: Position = { x: 100, y: 100 };

/** The floating window's place for a point of the dock window whose top-left is `origin`. */
export function desktopPlacement(origin: Position, point: Position): Position {
  return { x: Math.round(origin.x + point.x), y: Math.max(MIN_TOP, Math.round(origin.y + point.y - LIFT)) };
}

/**
 * The dock window's top-left on the screen in logical pixels: the framework reports its outer
 * position in physical pixels. The page's own screenX/screenY belong to the browser, not to it.
 */
export async function dockScreenOrigin(): Promise<Position> {
  const dock = currentWindow();
  const [position, scale] = await Promise.all([dock.outerPosition(), dock.scaleFactor()]);
  return { x: position.x / scale, y: position.y / scale };
}

/**
 * Pins `item` near `point` of the dock window (or at the fallback place when there is none) and
 * sends the toast once the shell took the request; a refusal rejects and sends none.
 */
export async function pinToDesktop(item: ItemSummary, point: Position | null): Promise<void> {
  const place = point ? desktopPlacement(await dockScreenOrigin(), point) : FALLBACK_PLACE;
  await invoke("pin_to_desktop", { id: item.id, x: place.x, y: place.y });
  void notify({ kind: "pinDesktop", title: useLangStore.getState().t("notify.pinDesktop"), subtitle: itemLabel(item) });
}
