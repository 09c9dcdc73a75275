import { describe, expect, it } from "vitest";

import { summary } from "../test/items";
import { keepToCap } from "./keepToCap";
import type { ItemSummary } from "./types";

// A list written as its entries newest first: "u3" an unpinned item, "P1" a pinned one.
function list(names: string): ItemSummary[] {
  return names.split(" ").map((name) => summary({ id: name, isPinned: name.startsWith("P") }));
}
const names = (items: readonly ItemSummary[]) => items.map((item) => item.id).join(" ");

describe("keepToCap", () => {
  it.each([
    ["a list within the cap stays as it is", "u5 u4 P3 u2", 4, "u5 u4 P3 u2"],
    ["the oldest unpinned go first", "u6 u5 u4 u3 u2 u1", 4, "u6 u5 u4 u3"],
    ["a pinned item at the end stays, an older unpinned one goes", "u6 u5 u4 u3 P2", 4, "u6 u5 u4 P2"],
    ["pinned items leave room only for the newest unpinned", "P9 u8 u7 P6 u5 u4 P3", 5, "P9 u8 u7 P6 P3"],
    ["more pinned items than the cap keep the newest of them", "P5 u4 P3 P2 P1", 2, "P5 P3"],
    ["an empty list stays empty", "", 3, ""],
  ])("%s", (_, given, cap, kept) => {
    expect(names(keepToCap(given === "" ? [] : list(given), cap))).toBe(kept);
  });

  it("keeps 500 entries by default: the newest unpinned and every pinned one", () => {
    const items = [...Array.from({ length: 505 }, (_, n) => summary({ id: `u${n}` })), summary({ id: "P", isPinned: true })];
    const kept = keepToCap(items);
    expect(kept).toHaveLength(500);
    expect(kept.at(-1)?.id).toBe("P");
    expect(kept.at(-2)?.id).toBe("u498");
  });
});
