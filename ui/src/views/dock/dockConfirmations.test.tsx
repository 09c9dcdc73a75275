import { act } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { leaveWindow } from "../../test/fakeHost";
import { reactRootPerTest } from "../../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../../test/scriptedHost";

// Two of the dock's questions asked at once: the shell's requests and the dock's own key.

const view = reactRootPerTest();
let host: ScriptedHost;

beforeEach(() => {
  host = scriptedPage("main")
    .answer("list_items", () => [])
    .answer("list_expiring_items", () => ({ active: [], trash: [] }))
    .answer("empty_trash", () => 0);
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
});

async function mount() {
  const { DockView } = await import("./DockView");
  view.render(<DockView />);
  await act(settle);
}

function press(key: string, modifiers: KeyboardEventInit = {}) {
  const init = { key, code: key, bubbles: true, cancelable: true, ...modifiers };
  act(() => void document.activeElement?.dispatchEvent(new KeyboardEvent("keydown", init)));
}

async function shellAsks(event: string) {
  act(() => host.fire(event));
  await act(settle);
}

const shownTitles = () => [...view.host.querySelectorAll('[role="alertdialog"] h2')].map((title) => title.textContent);

describe("the dock's confirmations", { timeout: 20_000 }, () => {
  it("keep the first one asked in front; the other shows, focused, once it is answered", async () => {
    await mount();
    press("Backspace", { ctrlKey: true, shiftKey: true });
    await shellAsks("clear-history-requested");
    await shellAsks("empty-trash-requested");
    expect(shownTitles()).toEqual(["Empty trash?"]);
    press("Enter");
    await act(settle);
    expect(host.commands()).toContain("empty_trash");
    expect(shownTitles()).toEqual(["Clear history?"]);
    expect(document.activeElement?.textContent).toBe("Clear history");
    press("Escape");
    await act(settle);
    expect(shownTitles()).toEqual([]);
    expect(host.commands()).not.toContain("clear_history");
  });
});
