import { afterEach, describe, expect, it, vi } from "vitest";

import type { ActionGuard } from "../../../actions/actionGuard";
import { itemActions, selectionActions } from "../../../actions/registry";
import { defaultShortcuts } from "../../../shortcuts/defaults";
import { summary } from "../../../test/items";
import { dispatchStripKey, type StripKeyEvent, type StripKeyState } from "./stripKeys";

const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const list = [1, 2, 3].map((n) => summary({ id: id(n), textPreview: `item ${n}`, isPinned: n === 3 }));

function key(code: string, modifiers: Partial<StripKeyEvent> = {}): StripKeyEvent {
  return { code, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, repeat: false, ...modifiers };
}

function setup(overrides: Partial<StripKeyState> = {}) {
  const performed: Array<[string, unknown]> = [];
  const actions: Array<{ name: string; perform(...args: unknown[]): Promise<void> }> = [...Object.values(itemActions), ...Object.values(selectionActions)];
  for (const action of actions) {
    vi.spyOn(action, "perform").mockImplementation(async (_env, target) => {
      performed.push([action.name, target]);
    });
  }
  const state: StripKeyState = { list, items: list, selected: 1, queue: [], trash: false, shortcuts: defaultShortcuts, flushBusy: false, ...overrides };
  const guard: ActionGuard = { run: async (action) => void (await action()) };
  const effects = {
    env: { activate: vi.fn(), flushQueue: vi.fn(async () => {}), clearQueue: vi.fn(), requestPurgeMany: vi.fn(), openSaveAccount: vi.fn(), openSaveCard: vi.fn() },
    guard,
    select: vi.fn(),
    toggleQueue: vi.fn(),
    flashCopied: vi.fn(),
    cardPoint: vi.fn(() => null),
    requestClearHistory: vi.fn(),
  };
  const press = async (event: StripKeyEvent) => {
    const taken = dispatchStripKey(state, effects, event);
    await Promise.resolve();
    await Promise.resolve();
    return taken;
  };
  return { state, effects, performed, press };
}

afterEach(() => {
  vi.restoreAllMocks();
});

const names = (performed: Array<[string, unknown]>) => performed.map(([name]) => name);

describe("the strip's keys", () => {
  it.each([
    ["Enter pastes the current card", key("Enter"), {}, [["paste", list[1]]]],
    ["a digit pastes that position of the list", key("Digit1"), {}, [["paste", list[0]]]],
    ["Backspace without a queue moves the current card to the trash", key("Backspace"), {}, [["delete", list[1]]]],
    ["Delete in the trash view deletes it forever", key("Delete"), { trash: true }, [["purge", list[1]]]],
    ["R in the trash view restores it", key("KeyR"), { trash: true }, [["restore", list[1]]]],
    ["P toggles the current pin", key("KeyP"), {}, [["pin", list[1]]]],
    ["P with a queue pins what of it the list shows", key("KeyP"), { queue: [id(3), id(9), id(1)] }, [["pin-all", { ids: [id(3), id(9), id(1)], items: [list[2], list[0]] }]]],
    ["Delete with a queue moves the queue to the trash", key("Delete"), { queue: [id(2), id(1)] }, [["delete-all", { ids: [id(2), id(1)], items: [list[1], list[0]] }]]],
    ["Delete in the trash with a queue asks first", key("Delete"), { trash: true, queue: [id(1)] }, [["purge-all", { ids: [id(1)], items: [list[0]] }]]],
    ["R in the trash with a queue restores the queue", key("KeyR"), { trash: true, queue: [id(1), id(2)] }, [["restore-all", { ids: [id(1), id(2)], items: [list[0], list[1]] }]]],
  ])("%s", async (_case, event, overrides, expected) => {
    const { press, performed } = setup(overrides);
    expect(await press(event)).toBe(true);
    expect(performed).toEqual(expected);
  });

  it.each([
    ["R outside the trash", key("KeyR"), {}],
    ["3 with a list of two", key("Digit3"), { list: list.slice(0, 2) }],
    ["a held Enter", key("Enter", { repeat: true }), {}],
    ["a held Space", key("Space", { repeat: true }), {}],
    ["any key with an empty list", key("Enter"), { list: [] }],
    ["Shift+C, which is no binding", key("KeyC", { shiftKey: true }), {}],
  ])("leaves %s alone", async (_case, event, overrides) => {
    const { press, performed, effects } = setup(overrides);
    expect(await press(event)).toBe(false);
    expect(performed).toEqual([]);
    expect(effects.toggleQueue).not.toHaveBeenCalled();
  });

  it("Enter with a queue pastes it, unless it holds an account or a card", async () => {
    const plain = setup({ queue: [id(1), id(2)] });
    expect(await plain.press(key("Enter"))).toBe(true);
    expect(plain.effects.env.flushQueue).toHaveBeenCalledTimes(1);
    const vault = [summary({ id: id(7), contentType: "credential" }), ...list];
    const sensitive = setup({ queue: [id(1), id(7)], items: vault });
    expect(await sensitive.press(key("Enter"))).toBe(true);
    expect(sensitive.effects.env.flushQueue).not.toHaveBeenCalled();
    expect(sensitive.performed).toEqual([]);
  });

  it("Enter while a queue paste is pending pastes nothing else", async () => {
    const { press, effects, performed } = setup({ flushBusy: true });
    expect(await press(key("Enter"))).toBe(true);
    expect(effects.env.flushQueue).toHaveBeenCalledTimes(1);
    expect(performed).toEqual([]);
  });

  it("arrows move the selection and stop at the ends, also while held", async () => {
    const atEnd = setup({ selected: 2 });
    await atEnd.press(key("ArrowRight", { repeat: true }));
    await atEnd.press(key("ArrowLeft", { repeat: true }));
    expect(atEnd.effects.select.mock.calls).toEqual([[2], [1]]);
    const atStart = setup({ selected: 0 });
    await atStart.press(key("ArrowLeft"));
    expect(atStart.effects.select.mock.calls).toEqual([[0]]);
  });

  it("Space and Ctrl with a digit queue; Backspace with a queue only empties it", async () => {
    const { press, effects, performed } = setup({ queue: [id(3)] });
    await press(key("Space"));
    await press(key("Digit3", { ctrlKey: true }));
    await press(key("Backspace"));
    expect(effects.toggleQueue.mock.calls).toEqual([[id(2)], [id(3)]]);
    expect(effects.env.clearQueue).toHaveBeenCalledTimes(1);
    expect(performed).toEqual([]);
  });

  it("deleting selects the previous card, never below the first", async () => {
    const second = setup({ selected: 1 });
    await second.press(key("Delete"));
    const first = setup({ selected: 0 });
    await first.press(key("Delete"));
    expect([second.effects.select.mock.calls, first.effects.select.mock.calls]).toEqual([[[0]], [[0]]]);
  });

  it("C copies the current card and flashes it once the copy succeeded", async () => {
    const { press, performed, effects } = setup();
    await press(key("KeyC"));
    expect(names(performed)).toEqual(["copy"]);
    expect(effects.flashCopied).toHaveBeenCalledWith(1);
  });

  it("the clear-history combo asks the dock to clear the history", async () => {
    const { press, performed, effects } = setup();
    expect(await press(key("Delete", { ctrlKey: true, shiftKey: true }))).toBe(true);
    expect(effects.requestClearHistory).toHaveBeenCalledTimes(1);
    expect(performed).toEqual([]);
  });

  it("follows the shortcut map: a rebound copy key takes over from C", async () => {
    const { press, performed } = setup({ shortcuts: { ...defaultShortcuts, "card.copy": "Y" } });
    expect(await press(key("KeyC"))).toBe(false);
    expect(await press(key("KeyY"))).toBe(true);
    expect(names(performed)).toEqual(["copy"]);
  });
});
