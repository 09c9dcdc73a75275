import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { translate, translatePlural } from "../i18n/lookup";
import type { ContentType, ItemSummary } from "../items/types";
import { defaultShortcuts } from "../shortcuts/defaults";
import { leaveWindow } from "../test/fakeHost";
import { summary } from "../test/items";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";
import type { ActionGuard } from "./actionGuard";
import { itemMenuRows, type MenuSituation } from "./itemMenu";
import { itemActions, selectionActions } from "./registry";

let host: ScriptedHost;
const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const item = (n: number, contentType: ContentType = "plainText", extra: Partial<ItemSummary> = {}) =>
  summary({ id: id(n), contentType, textPreview: `text ${n}`, ...extra });

interface Situation {
  item: ItemSummary;
  trash?: boolean;
  queue?: string[];
  items?: ItemSummary[];
}

async function menuFor(situation: Situation) {
  const { itemMenuRows } = await import("./itemMenu");
  const { createKeyActionGuard } = await import("./actionGuard");
  const { translate, translatePlural } = await import("../i18n/lookup");
  const { defaultShortcuts } = await import("../shortcuts/defaults");
  const env = {
    activate: vi.fn(async () => {}),
    flushQueue: vi.fn(async () => {}),
    clearQueue: vi.fn(),
    requestPurgeMany: vi.fn(),
    openSaveAccount: vi.fn(),
    openSaveCard: vi.fn(),
  };
  const rows = itemMenuRows(
    { trash: false, queue: [], items: [situation.item], point: { x: 40, y: 300 }, ...situation },
    {
      env,
      guard: createKeyActionGuard(),
      shortcuts: defaultShortcuts,
      t: (key, values) => translate("en", key, values),
      tn: (key, count, values) => translatePlural("en", key, count, values),
    },
  );
  const choose = async (rowId: string) => {
    rows.find((row) => row.id === rowId)!.onSelect!();
    await settle();
  };
  return { rows, env, choose };
}


const texts = [item(1), item(2), item(3), item(4), item(5)];
const ids = (...n: number[]) => n.map(id);

// The first import transforms the menus and everything they act through; later ones only evaluate them.
const listed = (n: number, contentType: ContentType = "plainText", isPinned = false) => summary({ id: id(n), contentType, isPinned, textPreview: `item ${n}` });
const items = [listed(1), listed(2), listed(3, "plainText", true), listed(4, "credential"), listed(5, "image")];

function menu(situation: Partial<MenuSituation>) {
  const performed: Array<[string, unknown]> = [];
  const actions: Array<{ name: string; perform(...args: unknown[]): Promise<void> }> = [...Object.values(itemActions), ...Object.values(selectionActions)];
  for (const action of actions)
    vi.spyOn(action, "perform").mockImplementation(async (_env, target) => {
      performed.push([action.name, target]);
    });
  const guard: ActionGuard = { run: vi.fn(async (action) => void (await action())) };
  const env = { activate: vi.fn(), flushQueue: vi.fn(), clearQueue: vi.fn(), requestPurgeMany: vi.fn(), openSaveAccount: vi.fn(), openSaveCard: vi.fn() };
  const rows = itemMenuRows(
    { item: items[0], trash: false, queue: [], items, point: { x: 0, y: 0 }, ...situation },
    { env, guard, shortcuts: defaultShortcuts, t: (key, values) => translate("en", key, values), tn: (key, n) => translatePlural("en", key, n) },
  );
  return { rows, performed, guard };
}

const shape = (rows: ReturnType<typeof menu>["rows"]) => rows.map((row) => (row.separator ? "—" : `${row.id}:${row.label}${row.shortcut ? ` [${row.shortcut}]` : ""}${row.destructive ? " !" : ""}`));


beforeAll(() => import("./itemMenu"), 60_000);

beforeEach(() => {
  host = scriptedPage("main");
});

afterEach(() => {
  leaveWindow();
  vi.restoreAllMocks();
});

describe("the item menus, case by case, acting through the shell", () => {
  it.each([
    [
      "A: trash, multi-selection",
      { item: texts[0], trash: true, queue: ids(1, 2, 3), items: texts },
      ["restore-all:Restore 3 items [R]", "—", "purge-all:Delete 3 items forever [Delete] !", "clear-sel:Clear selection [Backspace]"],
    ],
    ["B: trash, one item", { item: texts[0], trash: true }, ["restore:Restore [R]", "—", "purge:Delete permanently [Delete] !"]],
    [
      "C: two texts",
      { item: texts[1], queue: ids(1, 2), items: texts },
      [
        "paste-seq:Paste 2 items in sequence [Enter]",
        "—",
        "pin-all:Pin 2 items [P]",
        "clear-sel:Clear selection [Backspace]",
        "save-credential:Save as Account [L]",
        "save-card:Save as Card [K]",
        "—",
        "delete-all:Delete 2 items [Delete] !",
      ],
    ],
    [
      "C: two e-mail items offer both saves",
      { item: item(1, "email"), queue: ids(1, 2), items: [item(1, "email"), item(2, "email")] },
      ["paste-seq", "—", "pin-all", "clear-sel", "save-credential", "save-card", "—", "delete-all"],
    ],
    [
      "C: three texts offer only Save as Card",
      { item: texts[0], queue: ids(1, 2, 3), items: texts },
      ["paste-seq", "—", "pin-all", "clear-sel", "save-card", "—", "delete-all"],
    ],
    ["C: five texts offer no save", { item: texts[0], queue: ids(1, 2, 3, 4, 5), items: texts }, ["paste-seq", "—", "pin-all", "clear-sel", "—", "delete-all"]],
    [
      "C: an image removes both saves",
      { item: texts[0], queue: ids(1, 9), items: [texts[0], item(9, "image")] },
      ["paste-seq", "—", "pin-all", "clear-sel", "—", "delete-all"],
    ],
    [
      "C: a queued id no longer listed offers no save",
      { item: texts[0], queue: ids(1, 8), items: [texts[0]] },
      ["paste-seq", "—", "pin-all", "clear-sel", "—", "delete-all"],
    ],
    [
      "C: an account in the queue removes the paste row",
      { item: texts[0], queue: ids(1, 7), items: [texts[0], item(7, "credential")] },
      ["pin-all", "clear-sel", "—", "delete-all"],
    ],
    [
      "C: all pinned",
      { item: texts[0], queue: ids(1, 2), items: [item(1, "plainText", { isPinned: true }), item(2, "plainText", { isPinned: true })] },
      ["paste-seq", "—", "pin-all:Unpin 2 items [P]", "clear-sel", "save-credential", "save-card", "—", "delete-all"],
    ],
    [
      "D: account",
      { item: item(1, "credential") },
      ["copy-login:Copy login [L]", "copy-password:Copy password [K]", "—", "pin:Pin [P]", "—", "delete:Delete [Delete] !"],
    ],
    [
      "E: card",
      { item: item(1, "card", { isPinned: true }) },
      [
        "copy-number:Copy number [N]",
        "copy-exp:Copy expiration [E]",
        "copy-cvv:Copy CVV [V]",
        "copy-holder:Copy holder name [H]",
        "—",
        "pin:Unpin [P]",
        "—",
        "delete:Delete [Delete] !",
      ],
    ],
    [
      "F: file",
      { item: item(1, "fileUrl") },
      [
        "open-file:Open file [O]",
        "show-in-folder:Show in folder [S]",
        "—",
        "copy-path:Copy path [C]",
        "copy-file:Copy file [V]",
        "—",
        "pin:Pin [P]",
        "—",
        "delete:Delete [Delete] !",
      ],
    ],
    [
      "G: any other item",
      { item: item(1, "url") },
      ["paste:Paste [Enter]", "copy:Copy to clipboard [C]", "—", "pin:Pin [P]", "pin-desktop:Pin to desktop [D]", "—", "delete:Delete [Delete] !"],
    ],
    [
      "G: an item outside the queue gets its own menu",
      { item: texts[4], queue: ids(1, 2), items: texts },
      ["paste", "copy", "—", "pin", "pin-desktop", "—", "delete"],
    ],
  ] as Array<[string, Situation, string[]]>)("%s", async (_name, situation, expected) => {
    const got = shape((await menuFor(situation)).rows);
    // A row written as its id alone is compared by its id.
    expect(got.map((row, i) => (expected[i]?.includes(":") ? row : row.split(":")[0]))).toEqual(expected);
  });

  it("gives separators only an id and an empty label", async () => {
    const { rows } = await menuFor({ item: item(1, "fileUrl") });
    expect(rows.filter((row) => row.separator)).toEqual([
      { id: "sep1", label: "", separator: true },
      { id: "sep2", label: "", separator: true },
      { id: "sep3", label: "", separator: true },
    ]);
  });

  it("acts on the clicked item alone, also while others are queued", async () => {
    const { choose } = await menuFor({ item: texts[4], queue: ids(1, 2), items: texts });
    await choose("copy");
    expect(host.argsOf("copy_item")).toEqual([{ id: id(5) }]);
  });

  it("opens the save dialogs with the selection in queue order", async () => {
    const queue = ids(2, 1);
    const account = await menuFor({ item: texts[0], queue, items: texts });
    await account.choose("save-credential");
    expect(account.env.openSaveAccount).toHaveBeenCalledWith(texts[1], texts[0]);
    await account.choose("save-card");
    expect(account.env.openSaveCard).toHaveBeenCalledWith([texts[1], texts[0]]);
  });

  it.each([
    ["copy-login", "credential", "copy_credential_login"],
    ["copy-password", "credential", "copy_credential_password"],
    ["copy-number", "card", "copy_card_number"],
    ["copy-exp", "card", "copy_card_exp"],
    ["copy-cvv", "card", "copy_card_cvv"],
    ["copy-holder", "card", "copy_card_holder"],
  ] as const)("%s on a %s item copies by its command and sends no toast from the menu", async (row, contentType, command) => {
    const { choose } = await menuFor({ item: item(3, contentType) });
    await choose(row);
    expect(host.argsOf(command)).toEqual([{ id: id(3) }]);
    expect(host.emitted).toEqual([]);
  });

  it.each([
    ["open-file", "open_file_clip", "Opened", "Couldn't open file"],
    ["show-in-folder", "reveal_file_in_folder", "Revealed in folder", "Couldn't show in folder"],
    ["copy-path", "copy_file_path_as_text", "Path copied", "Couldn't copy path"],
    ["copy-file", "copy_item", "File copied", "Couldn't copy file"],
  ])("%s runs %s with its toast, and its failure toast when refused", async (row, command, done, failed) => {
    const ok = await menuFor({ item: item(4, "fileUrl") });
    await ok.choose(row);
    expect(host.argsOf(command)).toEqual([{ id: id(4) }]);
    host.fail(command, { message: "item is not a file clip" });
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const refused = await menuFor({ item: item(4, "fileUrl") });
    await refused.choose(row);
    expect(host.emitted.map((e) => e.payload)).toEqual([
      expect.objectContaining({ title: done, subtitle: "text 4" }),
      expect.objectContaining({ title: failed, subtitle: "text 4" }),
    ]);
    expect(error).toHaveBeenCalledWith("key action failed", { message: "item is not a file clip" });
  });
});

describe("a card's context menu", () => {
  it("offers paste, copy, pin, pin to desktop and delete for a plain item, acting on it alone while others are queued", async () => {
    const { rows, performed, guard } = menu({ item: items[1], queue: [id(1), id(3)] });
    expect(shape(rows)).toEqual([
      "paste:Paste [Enter]",
      "copy:Copy to clipboard [C]",
      "—",
      "pin:Pin [P]",
      "pin-desktop:Pin to desktop [D]",
      "—",
      "delete:Delete [Delete] !",
    ]);
    rows[0].onSelect!();
    rows[6].onSelect!();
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
    const pinned = [listed(1, "plainText", true), listed(2, "plainText", true)];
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
    const env = { activate: vi.fn(), flushQueue: vi.fn(), clearQueue: vi.fn(), requestPurgeMany: vi.fn(), openSaveAccount: vi.fn(), openSaveCard: vi.fn() };
    await selectionActions.purgeAll.perform(env, { ids: [id(1), id(2)], items: [] });
    expect(env.clearQueue).toHaveBeenCalledTimes(1);
    expect(env.requestPurgeMany).toHaveBeenCalledWith([id(1), id(2)], expect.any(Function));
  });
});
