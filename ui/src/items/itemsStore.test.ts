import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { summary } from "../test/items";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";

const A = "00000000-0000-4000-8000-00000000000a";
const B = "00000000-0000-4000-8000-00000000000b";
const C = "00000000-0000-4000-8000-00000000000c";

let host: ScriptedHost;

async function loadStore() {
  return (await import("./itemsStore")).useItemsStore;
}

beforeEach(() => {
  host = scriptedPage("main");
  host.answer("list_items", () => [summary({ id: A }), summary({ id: B })]);
  host.answer("list_trash", () => [summary({ id: C })]);
  host.answer("trash_count", () => 7);
});

afterEach(() => {
  vi.useRealTimers();
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

const ids = (list: Array<{ id: string }>) => list.map((item) => item.id);

describe("ItemsStore loads", () => {
  it("refresh lists 500 items, then starts the trash count", async () => {
    const store = await loadStore();
    await store.getState().refresh();
    expect(ids(store.getState().items)).toEqual([A, B]);
    expect(host.calls).toEqual([
      { cmd: "list_items", args: { limit: 500 } },
      { cmd: "trash_count", args: {} },
    ]);
    await settle();
    expect(store.getState().trashCount).toBe(7);
  });

  it("retries a failing list with doubling waits and keeps the list when it gives up", async () => {
    vi.useFakeTimers();
    const store = await loadStore();
    await store.getState().refresh();
    host.fail("list_items", { message: "database is locked" });
    const giving = store.getState().refresh();
    await vi.advanceTimersByTimeAsync(5039);
    expect(host.commands().filter((cmd) => cmd === "list_items")).toHaveLength(1 + 6);
    expect(store.getState().error).toBeNull();
    await vi.advanceTimersByTimeAsync(1);
    await giving;
    expect(store.getState().error).toBe("database is locked");
    expect(ids(store.getState().items)).toEqual([A, B]);
    // The next refresh clears the error at its start.
    host.answer("list_items", () => new Promise(() => {}));
    void store.getState().refresh();
    expect(store.getState().error).toBeNull();
  });

  it("takes the list of a later attempt", async () => {
    vi.useFakeTimers();
    let calls = 0;
    host.answer("list_items", () => (++calls < 3 ? Promise.reject("invalid args `limit` for command `list_items`: x") : [summary({ id: C })]));
    const store = await loadStore();
    const loading = store.getState().refresh();
    await vi.advanceTimersByTimeAsync(80 + 160);
    await loading;
    expect(ids(store.getState().items)).toEqual([C]);
    expect(store.getState().error).toBeNull();
  });

  it("refreshTrash takes the rows and their number as the count until the count arrives", async () => {
    const store = await loadStore();
    await store.getState().refreshTrash();
    expect(ids(store.getState().trashedItems)).toEqual([C]);
    expect(store.getState().trashCount).toBe(1);
    await store.getState().refreshTrashCount();
    expect(store.getState().trashCount).toBe(7);
  });

  it("refreshTrash and refreshTrashCount log a failure and keep their values", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const store = await loadStore();
    await store.getState().refreshTrash();
    host.fail("list_trash", { message: "gone" }).fail("trash_count", { message: "gone too" });
    await store.getState().refreshTrash();
    await store.getState().refreshTrashCount();
    expect(store.getState()).toMatchObject({ trashCount: 1 });
    expect(ids(store.getState().trashedItems)).toEqual([C]);
    expect(error.mock.calls).toEqual([
      ["refreshTrash failed", { message: "gone" }],
      ["refreshTrashCount failed", { message: "gone too" }],
    ]);
  });

  it("prependItem puts the summary first and never lists an id twice", async () => {
    const store = await loadStore();
    await store.getState().refresh();
    store.getState().prependItem(summary({ id: B, textPreview: "new" }));
    expect(store.getState().items.map((item) => [item.id, item.textPreview])).toEqual([
      [B, "new"],
      [A, null],
    ]);
  });

  it("prependItem on a full list drops the oldest unpinned item, as the store's cap did, and keeps the pinned one", async () => {
    const listed = Array.from({ length: 500 }, (_, n) => summary({ id: `listed ${n}`, isPinned: n === 499 }));
    host.answer("list_items", () => listed);
    const store = await loadStore();
    await store.getState().refresh();
    store.getState().prependItem(summary({ id: A }));
    const items = store.getState().items;
    expect(items).toHaveLength(500);
    expect(ids(items.slice(0, 2))).toEqual([A, "listed 0"]);
    expect(ids(items.slice(-2))).toEqual(["listed 497", "listed 499"]);
  });

  it("patchItem replaces in place and leaves the store alone for an unknown id", async () => {
    const store = await loadStore();
    await store.getState().refresh();
    store.getState().patchItem(summary({ id: B, textPreview: "patched" }));
    expect(store.getState().items.map((item) => [item.id, item.textPreview])).toEqual([
      [A, null],
      [B, "patched"],
    ]);
    const before = store.getState();
    store.getState().patchItem(summary({ id: C }));
    expect(store.getState()).toBe(before);
  });
});

describe("ItemsStore operations", () => {
  it.each([
    ["remove", [A], ["delete_item", "list_items", "trash_count"]],
    ["togglePin", [A, true], ["set_pinned", "list_items", "trash_count"]],
    ["restore", [C], ["restore_item", "list_items", "trash_count", "list_trash"]],
    ["purge", [C], ["purge_item", "list_trash", "trash_count"]],
    ["clear", [], ["clear_history", "list_items", "trash_count"]],
    ["removeMany", [[A, B]], ["delete_many_items", "list_items", "trash_count"]],
    ["pinMany", [[A, B], false], ["set_pinned_many", "list_items", "trash_count"]],
    ["purgeMany", [[C]], ["purge_many_items", "list_trash", "trash_count"]],
    ["restoreMany", [[A, C]], ["restore_item", "restore_item", "list_items", "trash_count", "list_trash"]],
    ["emptyTrash", [], ["empty_trash"]],
  ] as const)("%s invokes then reloads: %j", async (operation, args, commands) => {
    const store = await loadStore();
    await (store.getState()[operation] as (...a: unknown[]) => Promise<void>)(...args);
    expect(host.commands()).toEqual(commands);
  });

  it("passes the arguments the shell expects", async () => {
    const store = await loadStore();
    await store.getState().togglePin(A, true);
    await store.getState().pinMany([A, B], false);
    await store.getState().removeMany([B]);
    expect(host.argsOf("set_pinned")).toEqual([{ id: A, pinned: true }]);
    expect(host.argsOf("set_pinned_many")).toEqual([{ ids: [A, B], pinned: false }]);
    expect(host.argsOf("delete_many_items")).toEqual([{ ids: [B] }]);
  });

  it.each([
    ["remove", "delete_item", [A]],
    ["togglePin", "set_pinned", [A, false]],
    ["restore", "restore_item", [C]],
    ["purge", "purge_item", [C]],
    ["clear", "clear_history", []],
  ] as const)("%s passes the failure of %s to its caller and reloads nothing", async (operation, command, args) => {
    host.fail(command, { message: "item not found" });
    const store = await loadStore();
    const run = (store.getState()[operation] as (...a: unknown[]) => Promise<void>)(...args);
    await expect(run).rejects.toEqual({ message: "item not found" });
    expect(host.commands()).toEqual([command]);
  });

  it.each([
    ["removeMany", "delete_many_items", "removeMany: delete_many_items failed", ["list_items", "trash_count"]],
    ["pinMany", "set_pinned_many", "pinMany: set_pinned_many failed", ["list_items", "trash_count"]],
    ["purgeMany", "purge_many_items", "purgeMany: purge_many_items failed", ["list_trash", "trash_count"]],
  ] as const)("%s logs a failing %s and still reloads", async (operation, command, log, reloads) => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    host.fail(command, { message: "delete_many_items: batch size 6000 exceeds limit 5000" });
    const store = await loadStore();
    const taken = await (store.getState()[operation] as (ids: string[], pinned?: boolean) => Promise<boolean>)([A], true);
    expect(error).toHaveBeenCalledWith(log, { message: "delete_many_items: batch size 6000 exceeds limit 5000" });
    expect(host.commands()).toEqual([command, ...reloads]);
    expect(taken).toBe(false);
  });

  it.each(["removeMany", "pinMany", "purgeMany"] as const)("%s tells its caller that the shell took the batch", async (operation) => {
    const store = await loadStore();
    const taken = await (store.getState()[operation] as (ids: string[], pinned?: boolean) => Promise<boolean>)([A], true);
    expect(taken).toBe(true);
  });

  it("restoreMany restores every other id when one fails, then reloads both lists", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    host.answer("restore_item", ({ id }) => (id === B ? Promise.reject({ message: `item ${B} not found` }) : null));
    const store = await loadStore();
    expect(await store.getState().restoreMany([A, B, C])).toBe(2);
    expect(host.argsOf("restore_item")).toEqual([{ id: A }, { id: B }, { id: C }]);
    expect(error).toHaveBeenCalledWith("restoreMany: restore failed for", B, { message: `item ${B} not found` });
    expect(host.commands().slice(3)).toEqual(["list_items", "trash_count", "list_trash"]);
  });

  it("emptyTrash empties the lists on success and leaves them when the shell fails", async () => {
    const store = await loadStore();
    await store.getState().refreshTrash();
    host.fail("empty_trash", { message: "disk full" });
    await expect(store.getState().emptyTrash()).rejects.toEqual({ message: "disk full" });
    expect(store.getState()).toMatchObject({ trashCount: 1 });
    host.answer("empty_trash", () => 1);
    await store.getState().emptyTrash();
    expect(store.getState()).toMatchObject({ trashedItems: [], trashCount: 0 });
  });

  it("forgets the category of every item it deletes, clears or restores", async () => {
    const { categoryOf } = await import("../classify/categoryCache");
    const store = await loadStore();
    await store.getState().refresh();
    const judge = (id: string, preview: string) => categoryOf(summary({ id, textPreview: preview })).kind;
    for (const id of [A, B, C]) judge(id, "#abc");
    await store.getState().remove(C);
    expect(judge(C, "words")).toBe("text");
    await store.getState().clear();
    expect([judge(A, "words"), judge(B, "words")]).toEqual(["text", "text"]);
  });
});
