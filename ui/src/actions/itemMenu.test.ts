import { afterEach, describe, expect, it, vi } from "vitest";

import { translate, translatePlural } from "../i18n/lookup";
import type { ContentType } from "../items/types";
import { defaultShortcuts } from "../shortcuts/defaults";
import { summary } from "../test/items";
import type { ActionGuard } from "./actionGuard";
import { itemMenuRows, type MenuSituation } from "./itemMenu";
import { itemActions, selectionActions } from "./registry";

const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const item = (n: number, contentType: ContentType = "plainText", isPinned = false) => summary({ id: id(n), contentType, isPinned, textPreview: `item ${n}` });
const items = [item(1), item(2), item(3, "plainText", true), item(4, "credential"), item(5, "image")];

function menu(situation: Partial<MenuSituation>) {
  const performed: Array<[string, unknown]> = [];
  const actions: Array<{ name: string; perform(...args: unknown[]): Promise<void> }> = [...Object.values(itemActions), ...Object.values(selectionActions)];
  for (const action of actions)
    vi.spyOn(action, "perform").mockImplementation(async (_env, target) => {
      performed.push([action.name, target]);
    });
  const guard: ActionGuard = { run: vi.fn(async (action) => void (await action())), dispose() {} };
  const env = { activate: vi.fn(), flushQueue: vi.fn(), clearQueue: vi.fn(), requestPurgeMany: vi.fn() };
  const rows = itemMenuRows(
    { item: items[0], trash: false, queue: [], items, ...situation },
    { env, guard, shortcuts: defaultShortcuts, t: (key, values) => translate("en", key, values), tn: (key, n) => translatePlural("en", key, n) },
  );
  return { rows, performed, guard };
}

const shape = (rows: ReturnType<typeof menu>["rows"]) => rows.map((row) => (row.separator ? "—" : `${row.id}:${row.label}${row.shortcut ? ` [${row.shortcut}]` : ""}${row.destructive ? " !" : ""}`));

afterEach(() => {
  vi.restoreAllMocks();
});

describe("a card's context menu", () => {
  it("offers paste, copy, pin and delete for a plain item, acting on it alone while others are queued", async () => {
    const { rows, performed, guard } = menu({ item: items[1], queue: [id(1), id(3)] });
    expect(shape(rows)).toEqual(["paste:Paste [Enter]", "copy:Copy to clipboard [C]", "—", "pin:Pin [P]", "—", "delete:Delete [Delete] !"]);
    rows[0].onSelect!();
    rows[5].onSelect!();
    await Promise.resolve();
    expect(performed).toEqual([
      ["paste", items[1]],
      ["delete", items[1]],
    ]);
    // Paste runs under the guard, delete directly.
    expect(guard.run).toHaveBeenCalledTimes(1);
  });

  it("reads Unpin for a pinned item", () => {
    expect(menu({ item: items[2] }).rows.find((row) => row.id === "pin")?.label).toBe("Unpin");
  });

  it.each(["credential", "card", "fileUrl"] as const)("gives a %s item pin and delete", (type) => {
    expect(shape(menu({ item: item(9, type) }).rows)).toEqual(["pin:Pin [P]", "—", "delete:Delete [Delete] !"]);
  });

  it("offers restore and an immediate purge in the trash view", async () => {
    const { rows, performed } = menu({ trash: true });
    expect(shape(rows)).toEqual(["restore:Restore [R]", "—", "purge:Delete permanently [Delete] !"]);
    rows[2].onSelect!();
    await Promise.resolve();
    expect(performed).toEqual([["purge", items[0]]]);
  });

  it("acts on the queue for a multi-selection that holds the clicked item", async () => {
    const { rows, performed } = menu({ queue: [id(2), id(9), id(1)] });
    expect(shape(rows)).toEqual([
      "paste-seq:Paste 3 items in sequence [Enter]",
      "—",
      "pin-all:Pin 3 items [P]",
      "clear-sel:Clear selection [Backspace]",
      "—",
      "delete-all:Delete 3 items [Delete] !",
    ]);
    rows[2].onSelect!();
    await Promise.resolve();
    // The ids not found in the list are dropped from the pin.
    expect(performed).toEqual([["pin-all", { ids: [id(2), id(9), id(1)], items: [items[1], items[0]] }]]);
  });

  it("offers no paste in sequence for a queue with an account, and unpins when every item is pinned", () => {
    expect(shape(menu({ item: items[3], queue: [id(1), id(4)] }).rows)[0]).toBe("pin-all:Pin 2 items [P]");
    const pinned = [item(1, "plainText", true), item(2, "plainText", true)];
    expect(menu({ queue: [id(1), id(2)], items: pinned }).rows.find((row) => row.id === "pin-all")?.label).toBe("Unpin 2 items");
  });

  it("asks for the trash's multi-selection before purging", () => {
    expect(shape(menu({ trash: true, queue: [id(1), id(2)] }).rows)).toEqual([
      "restore-all:Restore 2 items [R]",
      "—",
      "purge-all:Delete 2 items forever [Delete] !",
      "clear-sel:Clear selection [Backspace]",
    ]);
  });

  it("takes a queue of one as no multi-selection", () => {
    expect(menu({ queue: [id(1)] }).rows[0].id).toBe("paste");
  });
});

describe("the selection actions", () => {
  it("purge all empties the queue, then asks the dock with the ids", async () => {
    const env = { activate: vi.fn(), flushQueue: vi.fn(), clearQueue: vi.fn(), requestPurgeMany: vi.fn() };
    await selectionActions.purgeAll.perform(env, { ids: [id(1), id(2)], items: [] });
    expect(env.clearQueue).toHaveBeenCalledTimes(1);
    expect(env.requestPurgeMany).toHaveBeenCalledWith([id(1), id(2)], expect.any(Function));
  });
});
