// The framework's drag regions on the page's side: a press of the primary button on an element
// that itself carries the attribute hands the window to the system's move loop. A press on a
// child without the attribute (a button inside the header) does not drag.
import { currentWindow } from "./window";

export const DRAG_REGION_ATTRIBUTE = "data-drag-region";

function startsDrag(event: Event): boolean {
  if (!(event instanceof MouseEvent) || event.button !== 0 || event.detail > 1) return false;
  const target = event.target;
  return target instanceof Element && target.hasAttribute(DRAG_REGION_ATTRIBUTE);
}

/** Listens on `target` (the page's window) for presses inside it. */
export function installDragRegions(target: Window | HTMLElement): void {
  target.addEventListener("mousedown", (event) => {
    if (!startsDrag(event)) return;
    // No text selection begins under the moving window.
    event.preventDefault();
    currentWindow()
      .startDragging()
      .catch((error: unknown) => console.error("start dragging failed", error));
  });
}
