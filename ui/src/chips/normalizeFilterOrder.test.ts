import { describe, expect, it } from "vitest";

import { defaultFilterOrder } from "./chipDefinitions";
import { normalizeFilterOrder } from "./normalizeFilterOrder";

describe("normalizeFilterOrder", () => {
  it.each([
    [
      ["trash", "card"],
      ["pinned", "text", "number", "phone", "email", "code", "color", "image", "url", "file", "credential", "trash", "card"],
    ],
    [
      ["card", "pinned", "unknown", "card", 5],
      ["card", "trash", "pinned", "text", "number", "phone", "email", "code", "color", "image", "url", "file", "credential"],
    ],
    // Trash alone ends up last, as in the default order.
    [["trash"], [...defaultFilterOrder]],
    [[], [...defaultFilterOrder]],
    [
      ["file", "text", "file", "text"],
      // Each missing chip follows its nearest placed predecessor: credential follows file, not url.
      ["pinned", "file", "credential", "card", "trash", "text", "number", "phone", "email", "code", "color", "image", "url"],
    ],
    [[...defaultFilterOrder].reverse(), [...defaultFilterOrder].reverse()],
  ])("repairs %j as %j", (value, expected) => {
    expect(normalizeFilterOrder(value)).toEqual(expected);
  });

  it.each([[null], ["pinned"], [{ 0: "card" }], [undefined], [42]])("gives the default order for %j", (value) => {
    const order = normalizeFilterOrder(value);
    expect(order).toEqual(defaultFilterOrder);
    expect(order).not.toBe(defaultFilterOrder);
  });
});
