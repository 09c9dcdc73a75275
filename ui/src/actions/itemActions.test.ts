import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { summary } from "../test/items";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";

const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const history = [summary({ id: id(1), textPreview: "first" }), summary({ id: id(2), textPreview: null, sourceApp: "paint.exe" }), summary({ id: id(3), textPreview: "third", isPinned: true })];
const trash = [summary({ id: id(7), textPreview: "trashed seven" }), summary({ id: id(8), textPreview: "trashed eight" })];

let host: ScriptedHost;

async function load() {
  const actions = await import("./itemActions");
  const { useItemsStore } = await import("../items/itemsStore");
  await useItemsStore.getState().refresh();
  await useItemsStore.getState().refreshTrash();
  host.calls.length = 0;
  host.emitted.length = 0;
  return actions;
}

const toasts = () => host.emitted.filter((entry) => entry.event === "quorbin:notify").map((entry) => entry.payload);

beforeEach(() => {
  host = scriptedPage("main");
  host.answer("list_items", () => history);
  host.answer("list_trash", () => trash);
  host.answer("trash_count", () => trash.length);
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

// Each test loads the modules afresh, which takes a while on a busy machine.
describe("the item actions", { timeout: 20_000 }, () => {
  it("delete sends \"Moved to trash\" with an Undo of restore_item for that id", async () => {
    const { deleteItem } = await load();
    await deleteItem(history[0]);
    await settle();
    expect(host.argsOf("delete_item")).toEqual([{ id: id(1) }]);
    expect(toasts()).toEqual([
      {
        kind: "delete",
        title: "Moved to trash",
        subtitle: "first",
        action: { label: "Undo", command: "restore_item", args: { id: id(1) }, successNotify: { kind: "restore", title: "Restored", subtitle: "first" } },
      },
    ]);
  });

  it("delete many names the count and undoes with restore_many_items, labelled by the first id found", async () => {
    const { deleteMany } = await load();
    await deleteMany([id(9), id(2), id(3)]);
    await settle();
    expect(toasts()).toEqual([
      {
        kind: "delete",
        title: "Moved 3 items to trash",
        subtitle: "paint.exe",
        action: {
          label: "Undo",
          command: "restore_many_items",
          args: { ids: [id(9), id(2), id(3)] },
          successNotify: { kind: "restore", title: "Restored 3 items", subtitle: "paint.exe" },
        },
      },
    ]);
  });

  it.each([
    ["deleteMany", "delete_many_items", [[id(1), id(2)]]],
    ["pinMany", "set_pinned_many", [[id(1), id(2)], true]],
    ["purgeMany", "purge_many_items", [[id(7), id(8)]]],
  ] as const)("%s sends no success toast when %s is refused", async (name, command, args) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host.fail(command, { message: "batch refused" });
    const actions = await load();
    await (actions[name] as (...a: unknown[]) => Promise<void>)(...args);
    await settle();
    expect(host.commands()).toContain(command);
    expect(toasts()).toEqual([]);
  });

  it("restore many counts only the restores that succeeded, and says nothing when none did", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    host.answer("restore_item", ({ id: which }) => (which === id(8) ? Promise.reject({ message: "gone" }) : null));
    const { restoreMany } = await load();
    await restoreMany([id(7), id(8), id(1)]);
    await settle();
    expect(toasts()).toEqual([{ kind: "restore", title: "Restored 2 items", subtitle: "trashed seven" }]);
    host.emitted.length = 0;
    await restoreMany([id(8)]);
    await settle();
    expect(toasts()).toEqual([]);
  });

  it.each([
    ["pin", history[0], { kind: "pin", title: "Pinned", subtitle: "first" }, { id: id(1), pinned: true }],
    ["unpin", history[2], { kind: "unpin", title: "Unpinned", subtitle: "third" }, { id: id(3), pinned: false }],
  ] as const)("toggling the pin to %s", async (_case, item, toast, args) => {
    const { togglePin } = await load();
    await togglePin(item);
    await settle();
    expect(host.argsOf("set_pinned")).toEqual([args]);
    expect(toasts()).toEqual([toast]);
  });

  it("pin many of one id reads like a single pin; unpin many names the count", async () => {
    const { pinMany } = await load();
    await pinMany([id(1)], true);
    await pinMany([id(1), id(3)], false);
    await settle();
    expect(toasts()).toEqual([
      { kind: "pin", title: "Pinned", subtitle: "first" },
      { kind: "unpin", title: "Unpinned 2 items", subtitle: "first" },
    ]);
  });

  it("restore and purge take their label from the trash list", async () => {
    const { purgeItem, restoreItem } = await load();
    await restoreItem(id(8));
    await purgeItem(id(7));
    await settle();
    expect(toasts()).toEqual([
      { kind: "restore", title: "Restored", subtitle: "trashed eight" },
      { kind: "purge", title: "Deleted permanently", subtitle: "trashed seven" },
    ]);
  });

  it("a failed copy or delete rejects and sends no toast; empty batches do nothing", async () => {
    host.fail("copy_item", { message: "clipboard busy" }).fail("delete_item", { message: "item not found" });
    const { copyItem, deleteItem, deleteMany, pinMany, purgeMany } = await load();
    await expect(copyItem(history[0])).rejects.toEqual({ message: "clipboard busy" });
    await expect(deleteItem(history[0])).rejects.toEqual({ message: "item not found" });
    await deleteMany([]);
    await pinMany([], true);
    await purgeMany([]);
    await settle();
    expect(host.commands()).toEqual(["copy_item", "delete_item"]);
    expect(toasts()).toEqual([]);
  });

  it("copy sends \"Copied\" with the item's label", async () => {
    const { copyItem } = await load();
    await copyItem(history[1]);
    await settle();
    expect(host.argsOf("copy_item")).toEqual([{ id: id(2) }]);
    expect(toasts()).toEqual([{ kind: "copy", title: "Copied", subtitle: "paint.exe" }]);
  });
});
