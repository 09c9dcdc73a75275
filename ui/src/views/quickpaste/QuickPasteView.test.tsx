import { act } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { leaveWindow } from "../../test/fakeHost";
import { summary } from "../../test/items";
import { reactRootPerTest } from "../../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../../test/scriptedHost";

// The popup's pastes as the keys and clicks of a person reach it: however quickly they come, each
// showing of the popup pastes one item.

const view = reactRootPerTest();
let host: ScriptedHost;

const id = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`;
const items = [summary({ id: id(1), textPreview: "alpha" }), summary({ id: id(2), textPreview: "beta" })];

beforeEach(() => {
  host = scriptedPage("quickpaste").answer("list_items", () => items);
});

afterEach(() => leaveWindow());

async function mount() {
  const { QuickPasteView } = await import("./QuickPasteView");
  view.render(<QuickPasteView />);
  await act(settle);
}

async function show() {
  act(() => host.fire("quickpaste:show-trigger"));
  await act(settle);
}

function press(key: string) {
  act(() => void (document.activeElement ?? document.body).dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true })));
}

function clickRow(index: number) {
  act(() => view.host.querySelector<HTMLButtonElement>(`[data-qp-row="${index}"]`)!.click());
}

const pasted = () => host.argsOf("paste_item").map((args) => args.id);

// The shell's answers to the popup's hides, held until released, or each settled one way or the
// other: a paste waits on its hide. The load-time settle is answered at once: the popup stays hidden.
function holdHides() {
  const waiting: Array<{ resolve(value: null): void; reject(error: unknown): void }> = [];
  host.answer("finalize_quickpaste_hide", (args) => (args.atLoad ? false : new Promise<null>((resolve, reject) => waiting.push({ resolve, reject }))));
  return {
    held: () => waiting.length,
    release: () => waiting.splice(0).forEach((answer) => answer.resolve(null)),
    succeed: (at: number) => waiting[at].resolve(null),
    fail: (at: number) => waiting[at].reject({ message: "the popup could not be hidden" }),
  };
}

// Each way of pasting twice within one showing; the first one wins.
const repeats: Array<[string, () => void, string]> = [
  ["two Enters", () => (press("Enter"), press("Enter")), id(1)],
  ["a digit and Enter", () => (press("2"), press("Enter")), id(2)],
  ["Enter and a click on another row", () => (press("Enter"), clickRow(1)), id(1)],
  ["a double click on a row", () => (clickRow(1), clickRow(1)), id(2)],
];

// A first paste whose hide then fails: what comes before the failure, and the keys after it. The
// popup takes the next paste, unless a later showing has already taken one, which stays its only one.
const failedHides: Array<[string, () => Promise<void>, () => void]> = [
  [
    "the next Enter in the same showing pastes",
    async () => {
      await show();
      press("Enter");
    },
    () => (press("ArrowDown"), press("Enter")),
  ],
  [
    "a later showing's paste stays the only one",
    async () => {
      await show();
      press("Enter");
      await show();
      press("ArrowDown");
      press("Enter");
    },
    () => press("Enter"),
  ],
];

describe("QuickPasteView pastes", { timeout: 20_000 }, () => {
  it.each(repeats)("once for %s within one showing, hiding the popup first", async (_, twice, wanted) => {
    await mount();
    await show();
    twice();
    await act(settle);
    expect(pasted()).toEqual([wanted]);
    const hideAndPaste = host.calls.filter(({ cmd, args }) => (cmd === "finalize_quickpaste_hide" && !args.atLoad) || cmd === "paste_item");
    expect(hideAndPaste.map(({ cmd }) => cmd)).toEqual(["finalize_quickpaste_hide", "paste_item"]);
  });

  it("ignores a repeat while the popup's hide is still on its way, and pastes again after the next showing", async () => {
    const hides = holdHides();
    await mount();
    await show();
    press("Enter");
    press("Enter");
    await act(settle);
    expect(hides.held()).toBe(1);
    expect(pasted()).toEqual([]);
    act(() => hides.release());
    await act(settle);
    expect(pasted()).toEqual([id(1)]);
    await show();
    press("ArrowDown");
    press("Enter");
    await act(settle);
    act(() => hides.release());
    await act(settle);
    expect(pasted()).toEqual([id(1), id(2)]);
  });

  it("takes a paste in a showing that comes while the last paste is still on its way", async () => {
    const hides = holdHides();
    await mount();
    await show();
    press("Enter");
    await show();
    press("ArrowDown");
    press("Enter");
    await act(settle);
    expect(hides.held()).toBe(2);
    hides.release();
    await act(settle);
    expect(pasted()).toEqual([id(1), id(2)]);
  });

  it.each(failedHides)("after a paste whose hide failed, %s", async (_, before, after) => {
    const hides = holdHides();
    await mount();
    await before();
    await act(settle);
    act(() => hides.fail(0));
    await act(settle);
    expect(pasted()).toEqual([]);
    after();
    await act(settle);
    expect(hides.held()).toBe(2);
    act(() => hides.succeed(1));
    await act(settle);
    expect(pasted()).toEqual([id(2)]);
  });

  it("stays armed across a closing by request that pasted nothing", async () => {
    await mount();
    await show();
    act(() => host.fire("quickpaste:hide-request"));
    await show();
    press("Enter");
    await act(settle);
    expect(pasted()).toEqual([id(1)]);
  });
});
