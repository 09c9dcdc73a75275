import { describe, expect, it } from "vitest";

import { wheelDelta } from "./useStripScroll";

describe("wheelDelta", () => {
  it.each([
    [0, 120, 120],
    [-80, 10, -80],
    [30, -30, -30],
    [0, 0, 0],
  ])("deltaX %d, deltaY %d scroll by %d", (x, y, expected) => {
    expect(wheelDelta(x, y)).toBe(expected);
  });
});
