import { describe, expect, it } from "vitest";

import { placeMenu, placeSubmenu } from "./menuPlacement";

const window = { width: 1000, height: 300 };

describe("placeMenu", () => {
  it.each([
    ["fits as opened", { x: 100, y: 20 }, { x: 100, y: 20 }],
    // 50 px from the right edge with a 220 px panel: it ends 6 px inside.
    ["too far right", { x: 950, y: 20 }, { x: 1000 - 220 - 6, y: 20 }],
    ["too low", { x: 100, y: 250 }, { x: 100, y: 300 - 120 - 6 }],
    ["exactly touching the margin", { x: 774, y: 174 }, { x: 774, y: 174 }],
  ])("%s", (_case, at, expected) => {
    expect(placeMenu(at, { width: 220, height: 120 }, window)).toEqual(expected);
  });

  it("never goes above or left of the margin in a window smaller than the menu", () => {
    expect(placeMenu({ x: 30, y: 30 }, { width: 220, height: 400 }, { width: 200, height: 300 })).toEqual({ x: 6, y: 6 });
  });
});

describe("placeSubmenu", () => {
  const row = { left: 300, right: 520, top: 100 };
  it("opens at the row's right edge less 2 and 4 above its top", () => {
    expect(placeSubmenu(row, { width: 180, height: 90 }, window)).toEqual({ x: 518, y: 96 });
  });
  it("opens to the left when it would leave the window, and moves up when too tall", () => {
    const nearEdge = { left: 700, right: 920, top: 200 };
    expect(placeSubmenu(nearEdge, { width: 180, height: 120 }, window)).toEqual({ x: 700 - 180 + 2, y: 300 - 120 - 6 });
  });
});
