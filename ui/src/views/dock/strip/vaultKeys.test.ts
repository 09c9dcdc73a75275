import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import type { ContentType } from "../../../items/types";
import { defaultShortcuts } from "../../../shortcuts/defaults";
import { leaveWindow } from "../../../test/fakeHost";
import { summary } from "../../../test/items";
import { scriptedPage, settle, type ScriptedHost } from "../../../test/scriptedHost";
import type { StripKeyEvent, StripKeyState } from "./stripKeys";

// The strip's keys for vault, file and desktop actions, run against a scripted shell.
let host: ScriptedHost;
const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const item = (n: number, contentType: ContentType) => summary({ id: id(n), contentType, textPreview: `text ${n}` });
const key = (code: string): StripKeyEvent => ({ code, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, repeat: false });

beforeAll(() => import("./stripKeys"), 60_000);

beforeEach(() => {
  host = scriptedPage("main");
  host.answer("plugin:window|outer_position", () => ({ x: 0, y: 1500 })).answer("plugin:window|scale_factor", () => 1.5);
});

afterEach(() => leaveWindow());

async function press(code: string, overrides: Partial<StripKeyState>, point: { x: number; y: number } | null = null) {
  const { dispatchStripKey } = await import("./stripKeys");
  const { createKeyActionGuard } = await import("../../../actions/actionGuard");
  const list = overrides.list ?? [item(1, "plainText")];
  const state: StripKeyState = { list, items: list, selected: 0, queue: [], trash: false, shortcuts: defaultShortcuts, flushBusy: false, ...overrides };
  const effects = {
    env: { activate: vi.fn(), flushQueue: vi.fn(), clearQueue: vi.fn(), requestPurgeMany: vi.fn(), openSaveAccount: vi.fn(), openSaveCard: vi.fn() },
    guard: createKeyActionGuard(),
    select: vi.fn(),
    toggleQueue: vi.fn(),
    flashCopied: vi.fn(),
    cardPoint: vi.fn(() => point),
    requestClearHistory: vi.fn(),
  };
  const taken = dispatchStripKey(state, effects, key(code));
  await settle();
  return { taken, effects };
}

const toasts = () => host.emitted.map((e) => e.payload);

describe("the strip's vault and file keys", () => {
  const texts = [item(1, "plainText"), item(2, "url"), item(3, "email")];

  it("L with two queued texts opens the account dialog; with an e-mail among them it does nothing", async () => {
    const ok = await press("KeyL", { list: texts, queue: [id(2), id(1)] });
    expect(ok.taken).toBe(true);
    expect(ok.effects.env.openSaveAccount).toHaveBeenCalledWith(texts[1], texts[0]);
    const email = await press("KeyL", { list: texts, queue: [id(1), id(3)] });
    expect(email.taken).toBe(true);
    expect(email.effects.env.openSaveAccount).not.toHaveBeenCalled();
  });

  it("K opens the card dialog for one to four queued texts, in queue order", async () => {
    const one = await press("KeyK", { list: texts, queue: [id(2)] });
    expect(one.effects.env.openSaveCard).toHaveBeenCalledWith([texts[1]]);
    const many = [1, 2, 4, 5, 6].map((n) => item(n, "plainText"));
    const five = await press("KeyK", { list: many, queue: many.map((entry) => entry.id) });
    expect(five.taken).toBe(false);
    expect(five.effects.env.openSaveCard).not.toHaveBeenCalled();
  });

  it.each([
    ["KeyL", "credential", "copy_credential_login", { kind: "copyLogin", title: "Login copied" }],
    ["KeyK", "credential", "copy_credential_password", { kind: "copyPassword", title: "Password copied", subtitle: "Auto-clears from clipboard in 30s" }],
    ["KeyN", "card", "copy_card_number", { kind: "copyNumber", title: "Card number copied", subtitle: "Auto-clears from clipboard in 30s" }],
    ["KeyE", "card", "copy_card_exp", { kind: "copyExp", title: "Expiration copied" }],
    ["KeyV", "card", "copy_card_cvv", { kind: "copyCvv", title: "CVV copied", subtitle: "Auto-clears from clipboard in 15s" }],
    ["KeyH", "card", "copy_card_holder", { kind: "copyHolder", title: "Holder name copied" }],
  ] as const)("%s on a %s copies by %s, then toasts and flashes", async (code, contentType, command, toast) => {
    const { taken, effects } = await press(code, { list: [item(9, contentType)], queue: [id(9), id(8)] });
    expect(taken).toBe(true);
    expect(host.argsOf(command)).toEqual([{ id: id(9) }]);
    expect(toasts()).toEqual([toast]);
    expect(effects.flashCopied).toHaveBeenCalledWith(0);
  });

  it("sends neither toast nor flash when the vault copy fails", async () => {
    host.fail("copy_credential_password", { message: "clipboard write: busy" });
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const { effects } = await press("KeyK", { list: [item(9, "credential")] });
    expect(toasts()).toEqual([]);
    expect(effects.flashCopied).not.toHaveBeenCalled();
    expect(error).toHaveBeenCalledWith("key action failed", { message: "clipboard write: busy" });
  });

  it.each([
    ["KeyO", "open_file_clip", false],
    ["KeyS", "reveal_file_in_folder", false],
    ["KeyC", "copy_file_path_as_text", true],
    ["KeyV", "copy_item", true],
  ])("%s on a file runs %s (flashing: %s)", async (code, command, flashes) => {
    const { effects } = await press(code, { list: [item(4, "fileUrl")] });
    expect(host.argsOf(command)).toEqual([{ id: id(4) }]);
    expect(effects.flashCopied).toHaveBeenCalledTimes(flashes ? 1 : 0);
  });

  it("leaves O alone on an item that is not a file", async () => {
    expect((await press("KeyO", {})).taken).toBe(false);
  });

  it("D pins the current card above its cell, from the dock window's logical position", async () => {
    await press("KeyD", { list: [item(5, "card")] }, { x: 310, y: 60 });
    expect(host.argsOf("pin_to_desktop")).toEqual([{ id: id(5), x: 310, y: 840 }]);
    expect(toasts()).toEqual([{ kind: "pinDesktop", title: "Pinned to desktop", subtitle: "text 5" }]);
  });

  it("D opens the window at 100, 100 when the card's cell is not found", async () => {
    await press("KeyD", {});
    expect(host.argsOf("pin_to_desktop")).toEqual([{ id: id(1), x: 100, y: 100 }]);
  });
});
