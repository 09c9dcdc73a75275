import { describe, expect, it } from "vitest";

import { emptyText, showsWelcome } from "./emptyState";

describe("the strip's empty states", () => {
  const base = { welcome: false, chip: "all" as const, trashDays: 7, historyEmpty: false };
  it.each([
    ["the welcome first", { ...base, welcome: true, historyEmpty: true }, { titleKey: "welcome.hello", hintKey: "welcome.openHint" }],
    ["the trash with its days", { ...base, chip: "trash" as const, historyEmpty: true }, { titleKey: "empty.trash.title", hintKey: "empty.trash.hint", count: 7 }],
    ["a trash that is never emptied", { ...base, chip: "trash" as const, trashDays: 0 }, { titleKey: "empty.trash.title", hintKey: "empty.trash.hint.never" }],
    ["no history at all, whatever the chip", { ...base, chip: "pinned" as const, historyEmpty: true }, { titleKey: "empty.title", hintKey: "empty.hint" }],
    ["nothing pinned", { ...base, chip: "pinned" as const }, { titleKey: "empty.pinned.title", hintKey: "empty.pinned.hint" }],
    ["nothing found", { ...base, chip: "url" as const }, { titleKey: "empty.search.title", hintKey: "empty.search.hint" }],
  ])("%s", (_case, situation, expected) => {
    expect(emptyText(situation)).toEqual(expected);
  });

  it.each([
    [false, true, "all", "", true],
    [true, true, "all", "", false],
    [false, false, "all", "", false],
    [false, true, "trash", "", false],
    [false, true, "all", " ", false],
  ] as const)("welcome seen %s, history empty %s, chip %s, query %j: %s", (seen, empty, chip, search, expected) => {
    expect(showsWelcome(seen, empty, chip, search)).toBe(expected);
  });
});
