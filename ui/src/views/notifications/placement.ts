import { currentWindow, type Monitor, type Position } from "../../bridge/window";

export const NOTIFICATIONS_WINDOW_SIZE = { width: 380, height: 480 } as const;
export const SCREEN_MARGIN = 12;

/**
 * The window's top-left corner in logical desktop pixels, in the chosen top corner of a monitor
 * whose origin is the desktop's (the monitor's own origin is not added).
 */
export function cornerPosition(monitor: Monitor, position: string): Position {
  if (position !== "top-right") return { x: SCREEN_MARGIN, y: SCREEN_MARGIN };
  const width = monitor.size.width / monitor.scaleFactor;
  return { x: width - NOTIFICATIONS_WINDOW_SIZE.width - SCREEN_MARGIN, y: SCREEN_MARGIN };
}

/**
 * Sizes this page's window and moves it into its corner. `stillWanted` says, after the resize, whether
 * the view is still there with the same position; when not, the window stays where it is.
 */
export async function placeWindow(position: string, stillWanted: () => boolean): Promise<void> {
  try {
    const window = currentWindow();
    const monitor = await window.currentMonitor();
    if (!monitor) return;
    await window.setSize(NOTIFICATIONS_WINDOW_SIZE);
    if (!stillWanted()) return;
    await window.setPosition(cornerPosition(monitor, position));
  } catch (error) {
    console.warn("notifications positioning failed", error);
  }
}
