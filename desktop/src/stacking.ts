// The drawing order of the desktop: the windows in the simulation's z-order, and the taskbar
// where Windows keeps it, a topmost window of the shell's own that the program's topmost windows,
// made topmost after it, stand above, and every other window below.
import { WS_EX_TOPMOST, type SimWindow } from "./screen";

export interface Stacking {
  // CSS z-index by window handle; a larger one is drawn over a smaller one.
  windows: Map<number, number>;
  taskbar: number;
}

// `windows` is front to back.
export function stacking(windows: SimWindow[]): Stacking {
  const order = new Map<number, number>();
  const below = windows.filter((win) => (win.ex_style & WS_EX_TOPMOST) === 0).length;
  const taskbar = below + 1;
  let z = windows.length + 1;
  for (const win of windows) {
    z -= 1;
    // The topmost band comes first: one step up makes room for the taskbar under it.
    order.set(win.hwnd, (win.ex_style & WS_EX_TOPMOST) !== 0 ? z + 1 : z);
  }
  return { windows: order, taskbar };
}
