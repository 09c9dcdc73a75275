import { describe, expect, it } from "vitest";

import { summary } from "../test/items";
import { emptyAdvancedFilter, isAdvancedFilterActive, passesAdvancedFilter, sourceAppsByCount, type AdvancedFilter } from "./advancedFilter";
import { matchesChip } from "./matchesChip";
import { matchesSearch } from "./matchesSearch";

let next = 0;
const item = (overrides: Parameters<typeof summary>[0]) => summary({ id: `00000000-0000-4000-8000-${String(++next).padStart(12, "0")}`, ...overrides });

describe("matchesChip", () => {
  const pinnedLink = item({ contentType: "url", isPinned: true, textPreview: "https://a.example" });
  const account = item({ contentType: "credential", textPreview: "GitHub · me" });
  const note = item({ textPreview: "hello" });

  it.each([
    ["all", pinnedLink, true],
    ["pinned", pinnedLink, true],
    ["url", pinnedLink, true],
    ["text", pinnedLink, false],
    ["credential", account, true],
    ["text", note, true],
    ["pinned", note, false],
    ["trash", note, false],
    ["code", note, false],
  ] as const)("%s keeps case %# : %s", (chip, candidate, expected) => {
    expect(matchesChip(chip, candidate)).toBe(expected);
  });
});

describe("the advanced filter", () => {
  const filter = (overrides: Partial<AdvancedFilter>): AdvancedFilter => ({ ...emptyAdvancedFilter, ...overrides });

  it.each([
    [emptyAdvancedFilter, false],
    [filter({ sourceApps: ["code.exe"] }), true],
    [filter({ dateRange: "week" }), true],
    [filter({ pinnedOnly: true }), true],
  ])("%j is active: %s", (value, expected) => {
    expect(isAdvancedFilterActive(value)).toBe(expected);
  });

  it("keeps pinned items only when asked", () => {
    expect(passesAdvancedFilter(item({ isPinned: false }), filter({ pinnedOnly: true }))).toBe(false);
    expect(passesAdvancedFilter(item({ isPinned: true }), filter({ pinnedOnly: true }))).toBe(true);
  });

  it("drops an item without a source app as soon as any app is chosen", () => {
    const chosen = filter({ sourceApps: ["notepad.exe"] });
    expect(passesAdvancedFilter(item({ sourceApp: null }), chosen)).toBe(false);
    expect(passesAdvancedFilter(item({ sourceApp: "notepad.exe" }), chosen)).toBe(true);
    expect(passesAdvancedFilter(item({ sourceApp: null }), emptyAdvancedFilter)).toBe(true);
  });

  // Local midnight of 15 March 2025, in whatever zone the tests run.
  const now = new Date(2025, 2, 15, 9, 30);
  const at = (day: number, hour: number, minute: number) => new Date(2025, 2, day, hour, minute).toISOString();

  it.each([
    ["today", at(14, 23, 59), false],
    ["today", at(15, 0, 1), true],
    // A week covers today and the seven days before it.
    ["week", at(8, 0, 0), true],
    ["week", at(7, 23, 59), false],
    ["month", at(13, 0, 0), true],
    // 30 days before 15 March 2025 is 13 February.
    ["month", new Date(2025, 1, 12, 23, 59).toISOString(), false],
    ["month", new Date(2025, 1, 13, 0, 0).toISOString(), true],
    ["all", "not a time", true],
    ["today", "not a time", false],
  ] as const)("the range %s keeps an item created at %s: %s", (dateRange, createdAt, expected) => {
    expect(passesAdvancedFilter(item({ createdAt }), filter({ dateRange }), now)).toBe(expected);
  });

  it("lists source apps by count, ties in locale order, without empty names", () => {
    const items = [
      item({ sourceApp: "b.exe" }),
      item({ sourceApp: "a.exe" }),
      item({ sourceApp: "c.exe" }),
      item({ sourceApp: "c.exe" }),
      item({ sourceApp: "" }),
      item({ sourceApp: null }),
    ];
    expect(sourceAppsByCount(items)).toEqual(["c.exe", "a.exe", "b.exe"]);
  });
});

describe("matchesSearch", () => {
  const foo = item({ textPreview: "some foo here", sourceApp: "Code.exe" });

  it.each([
    ["  Foo  ", true],
    ["", true],
    ["   ", true],
    // Across the border of the preview and the app.
    ["here code", true],
    ["plaintext", true],
    ["image", false],
    ["bar", false],
  ])("%j keeps the item: %s", (query, expected) => {
    expect(matchesSearch(foo, query)).toBe(expected);
  });

  it("skips absent and empty fields", () => {
    expect(matchesSearch(item({ contentType: "image", textPreview: null, sourceApp: "" }), "image")).toBe(true);
    expect(matchesSearch(item({ contentType: "image", textPreview: null, sourceApp: null }), "null")).toBe(false);
  });
});
