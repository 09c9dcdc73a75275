import { invoke } from "../../bridge/ipc";

/** One toast's rectangle in logical pixels, relative to the window's client area. */
export interface CardRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export const HIT_REGION_REFRESH_MS = 320;

/** The rectangle of every toast card inside `container`, relative to the container's corner. */
export function toastRects(container: HTMLElement): CardRect[] {
  const origin = container.getBoundingClientRect();
  return [...container.querySelectorAll("[data-toast-card]")].map((card) => {
    const box = card.getBoundingClientRect();
    return { x: box.left - origin.left, y: box.top - origin.top, w: box.width, h: box.height };
  });
}

/** Hands the shell the area that takes the mouse; not awaited, and a failure waits for the next change. */
export function sendHitRegion(rects: CardRect[]): void {
  invoke("set_notifications_hit_region", { rects }).catch(() => {});
}

/**
 * Sends the toasts' rectangles at once and then on every animation frame while they move in,
 * for HIT_REGION_REFRESH_MS; the returned function stops the frames. Sending at once matters:
 * the shell shows the window only once it has the toasts' region.
 */
export function followToasts(container: HTMLElement): () => void {
  const started = performance.now();
  let frame = 0;
  const send = () => sendHitRegion(toastRects(container));
  const onFrame = () => {
    send();
    frame = performance.now() - started < HIT_REGION_REFRESH_MS ? requestAnimationFrame(onFrame) : 0;
  };
  send();
  frame = requestAnimationFrame(onFrame);
  return () => {
    if (frame) cancelAnimationFrame(frame);
  };
}
