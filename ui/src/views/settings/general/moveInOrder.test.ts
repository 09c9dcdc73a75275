import { describe, expect, it } from "vitest";

import { moveInOrder } from "./moveInOrder";

const order = ["pinned", "text", "number", "phone"];

describe("moving a category", () => {
  it.each([
    { index: 1, direction: -1 as const, moved: ["text", "pinned", "number", "phone"] },
    { index: 1, direction: 1 as const, moved: ["pinned", "number", "text", "phone"] },
    { index: 3, direction: -1 as const, moved: ["pinned", "text", "phone", "number"] },
  ])("swaps entry $index with its neighbour in direction $direction", ({ index, direction, moved }) => {
    expect(moveInOrder(order, index, direction)).toEqual(moved);
  });

  it.each([
    { index: 0, direction: -1 as const },
    { index: 3, direction: 1 as const },
    { index: 7, direction: -1 as const },
  ])("leaves the order as it was for entry $index in direction $direction", ({ index, direction }) => {
    expect(moveInOrder(order, index, direction)).toEqual(order);
  });

  it("does not change the list it was given", () => {
    const given = [...order];
    moveInOrder(given, 0, 1);
    expect(given).toEqual(order);
  });
});
