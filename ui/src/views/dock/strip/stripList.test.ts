import { describe, expect, it } from "vitest";

import { emptyAdvancedFilter } from "../../../chips/advancedFilter";
import { summary } from "../../../test/items";
import { keepQueued, queueHasSensitive, queueNumber, stripList, toggleQueue } from "./stripList";

const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const now = new Date("2026-06-10T12:00:00Z");
const history = [
  summary({ id: id(1), textPreview: "#ff8800", contentType: "color", createdAt: "2026-06-10T11:00:00Z", sourceApp: "paint.exe" }),
  summary({ id: id(2), textPreview: "hello world", createdAt: "2026-06-10T10:00:00Z", sourceApp: "notepad.exe", isPinned: true }),
  summary({ id: id(3), textPreview: "https://example.org/a", contentType: "url", createdAt: "2026-05-01T10:00:00Z", sourceApp: "notepad.exe" }),
  summary({ id: id(4), textPreview: "Hello again", createdAt: "2026-04-01T10:00:00Z" }),
];
const trash = [summary({ id: id(9), textPreview: "hello from the trash" }), summary({ id: id(8), textPreview: "gone" })];
const ids = (list: Array<{ id: string }>) => list.map((item) => Number(item.id.slice(-2)));

describe("stripList", () => {
  it.each([
    ["all, no search", { chip: "all" as const }, [1, 2, 3, 4]],
    ["the search, case-insensitive, on the history", { chip: "all" as const, search: "HELLO" }, [2, 4]],
    ["a chip", { chip: "url" as const }, [3]],
    ["the pinned chip", { chip: "pinned" as const }, [2]],
    ["chip and search together", { chip: "text" as const, search: "again" }, [4]],
    ["the advanced filter", { chip: "all" as const, advancedFilter: { ...emptyAdvancedFilter, sourceApps: ["notepad.exe"] } }, [2, 3]],
    ["a time range", { chip: "all" as const, advancedFilter: { ...emptyAdvancedFilter, dateRange: "today" as const } }, [1, 2]],
    ["the trash, searched", { chip: "trash" as const, search: "hello" }, [9]],
    ["the trash keeps its own order", { chip: "trash" as const }, [9, 8]],
  ])("%s", (_case, overrides, expected) => {
    const list = stripList({ items: history, trashedItems: trash, advancedFilter: emptyAdvancedFilter, search: "", now, ...overrides });
    expect(ids(list)).toEqual(expected);
  });
});

describe("the queue", () => {
  it("adds at the end and takes out, moving the later numbers up", () => {
    let queue: string[] = [];
    for (const n of [3, 1, 2]) queue = toggleQueue(queue, id(n));
    expect([queueNumber(queue, id(3)), queueNumber(queue, id(1)), queueNumber(queue, id(2))]).toEqual([1, 2, 3]);
    queue = toggleQueue(queue, id(1));
    expect([queueNumber(queue, id(3)), queueNumber(queue, id(1)), queueNumber(queue, id(2))]).toEqual([1, null, 2]);
  });

  it("drops the ids that left the list, order kept, and keeps the same array when nothing left", () => {
    const queue = [id(4), id(9), id(2)];
    expect(keepQueued(queue, history)).toEqual([id(4), id(2)]);
    const full = [id(2), id(1)];
    expect(keepQueued(full, history)).toBe(full);
  });

  it("is sensitive with an account or a card of the history among its ids", () => {
    const vault = [...history, summary({ id: id(5), contentType: "credential" }), summary({ id: id(6), contentType: "card" })];
    expect(queueHasSensitive([id(1), id(2)], vault)).toBe(false);
    expect(queueHasSensitive([id(1), id(5)], vault)).toBe(true);
    expect(queueHasSensitive([id(6)], vault)).toBe(true);
    expect(queueHasSensitive([id(5)], history)).toBe(false);
  });
});
