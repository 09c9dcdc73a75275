import { expect, test } from "vitest";

import { WS_EX_TOPMOST, type SimWindow } from "./screen";
import { stacking } from "./stacking";

function win(hwnd: number, topmost: boolean): SimWindow {
  return {
    hwnd,
    pid: 1,
    class: "c",
    title: "",
    visible: true,
    rect: [0, 0, 10, 10],
    style: 0,
    ex_style: topmost ? WS_EX_TOPMOST : 0,
    label: null,
    page: null,
    region: null,
  };
}

// The handles from the front to the back, the taskbar as 0.
function drawn(windows: SimWindow[]): number[] {
  const { windows: z, taskbar } = stacking(windows);
  const all: [number, number][] = [...z.entries(), [0, taskbar]];
  expect(new Set(all.map(([, index]) => index)).size).toBe(all.length);
  return all.sort((a, b) => b[1] - a[1]).map(([hwnd]) => hwnd);
}

test.each([
  ["topmost windows over the taskbar, the others under it", [win(1, true), win(2, true), win(3, false), win(4, false)], [1, 2, 0, 3, 4]],
  ["no topmost window: the taskbar over all", [win(3, false), win(4, false)], [0, 3, 4]],
  ["only topmost windows: the taskbar under all", [win(1, true), win(2, true)], [1, 2, 0]],
  ["no window", [], [0]],
])("%s", (_, windows, order) => {
  expect(drawn(windows)).toEqual(order);
});
