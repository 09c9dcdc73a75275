import { act } from "react";
import { beforeEach, describe, expect, it } from "vitest";

import { dockViewPerTest } from "../../test/dockView";
import { settle } from "../../test/scriptedHost";

// Two of the dock's questions asked at once: the shell's requests and the dock's own key.

const dock = dockViewPerTest();
const { view, mount } = dock;

beforeEach(() => void dock.host.answer("empty_trash", () => 0));

function press(key: string, modifiers: KeyboardEventInit = {}) {
  const init = { key, code: key, bubbles: true, cancelable: true, ...modifiers };
  act(() => void document.activeElement?.dispatchEvent(new KeyboardEvent("keydown", init)));
}

async function shellAsks(event: string) {
  act(() => dock.host.fire(event));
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
    expect(dock.host.commands()).toContain("empty_trash");
    expect(shownTitles()).toEqual(["Clear history?"]);
    expect(document.activeElement?.textContent).toBe("Clear history");
    press("Escape");
    await act(settle);
    expect(shownTitles()).toEqual([]);
    expect(dock.host.commands()).not.toContain("clear_history");
  });
});
