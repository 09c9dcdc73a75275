import { describe, expect, it } from "vitest";

import { summary } from "../../test/items";
import { clampSelection, quickPasteRows } from "./quickPasteRows";

const items = [
  summary({ id: "a", textPreview: "Hello World", sourceApp: "notes.exe" }),
  summary({ id: "b", contentType: "credential", textPreview: "hello account" }),
  summary({ id: "c", contentType: "image", textPreview: null }),
  summary({ id: "d", contentType: "card", textPreview: "hello card" }),
  summary({ id: "e", textPreview: "say HELLO" }),
];

const ids = (search: string) => quickPasteRows(items, search).map((item) => item.id);

describe("the quick-paste rows", () => {
  it.each([
    { search: "", rows: ["a", "c", "e"] },
    { search: "   ", rows: ["a", "c", "e"] },
    { search: "  hello ", rows: ["a", "e"] },
    { search: "WORLD", rows: ["a"] },
    // Only the preview is searched, never the source or the type.
    { search: "notes", rows: [] },
    { search: "image", rows: [] },
    { search: "account", rows: [] },
  ])("the search '$search' lists $rows", ({ search, rows }) => {
    expect(ids(search)).toEqual(rows);
  });

  it.each([
    { selected: 0, rowCount: 3, kept: 0 },
    { selected: 2, rowCount: 3, kept: 2 },
    { selected: 4, rowCount: 3, kept: 2 },
    { selected: 4, rowCount: 0, kept: 0 },
  ])("selection $selected over $rowCount rows is $kept", ({ selected, rowCount, kept }) => {
    expect(clampSelection(selected, rowCount)).toBe(kept);
  });
});
