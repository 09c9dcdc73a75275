import { act, type ComponentType } from "react";
import { afterEach, describe, expect, it } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { reactRootPerTest } from "../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";

// The page's side of the shell's show and hide handshake in the dock and the quick-paste popup:
// the load-time settle, which may find the window already shown, and a hide request that finds
// the content already closed.

interface Window {
  label: string;
  finalize: string;
  showTrigger: string;
  hideRequest: string;
  load: () => Promise<ComponentType>;
  shown: (root: HTMLElement) => boolean;
}

const windows: Window[] = [
  {
    label: "main",
    finalize: "finalize_dock_hide",
    showTrigger: "dock:show-trigger",
    hideRequest: "dock:hide-request",
    load: async () => (await import("./dock/DockView")).DockView,
    shown: (root) => root.querySelector(".dock-shell")?.getAttribute("data-visible") === "1",
  },
  {
    label: "quickpaste",
    finalize: "finalize_quickpaste_hide",
    showTrigger: "quickpaste:show-trigger",
    hideRequest: "quickpaste:hide-request",
    load: async () => (await import("./quickpaste/QuickPasteView")).QuickPasteView,
    shown: (root) => root.querySelector(".quickpaste-shell")?.getAttribute("data-shown") === "true",
  },
];

const view = reactRootPerTest();
let host: ScriptedHost;

afterEach(() => {
  leaveWindow();
  localStorage.clear();
});

// The shell's answer to the load-time settle, given when the test says.
function heldSettle(w: Window) {
  let answer: ((shown: boolean) => void) | undefined;
  host.answer(w.finalize, (args) => (args.atLoad ? new Promise<boolean>((resolve) => (answer = resolve)) : null));
  return (shown: boolean) => act(() => answer!(shown));
}

async function mount(w: Window) {
  const View = await w.load();
  view.render(<View />);
  await act(settle);
}

function fire(event: string) {
  act(() => host.fire(event));
}

// The finalize calls of a real hide, not the load-time settle.
const finalizes = (w: Window) => host.argsOf(w.finalize).filter((args) => !args.atLoad).length;

describe.each(windows)("the $label window's page", { timeout: 20_000 }, (w) => {
  // Mounts the view with the shell's answer to its load-time settle held; resolves with the answer.
  async function mountHeld() {
    host = scriptedPage(w.label)
      .answer("list_items", () => [])
      .answer("list_expiring_items", () => ({ active: [], trash: [] }));
    const answer = heldSettle(w);
    await mount(w);
    return answer;
  }
  async function mountSettled(shown: boolean) {
    (await mountHeld())(shown);
    await act(settle);
  }

  it("settles once at load and keeps its content hidden when the shell hid the window", async () => {
    const answer = await mountHeld();
    expect(host.argsOf(w.finalize)).toEqual([{ atLoad: true }]);
    answer(false);
    await act(settle);
    expect(w.shown(view.host)).toBe(false);
  });

  it("shows its content when the window was shown before the page loaded", async () => {
    await mountSettled(true);
    expect(w.shown(view.host)).toBe(true);
    // And the next hide request closes it as usual, through the closing animation.
    fire(w.hideRequest);
    await act(settle);
    expect(w.shown(view.host)).toBe(false);
  });

  it("lets a hide request that came after it asked win over an answer that says shown", async () => {
    const answer = await mountHeld();
    fire(w.hideRequest);
    answer(true);
    await act(settle);
    expect(w.shown(view.host)).toBe(false);
  });

  it("ends a hide request that finds its content closed in the finalize at once", async () => {
    await mountSettled(false);
    fire(w.hideRequest);
    await act(settle);
    expect(finalizes(w)).toBe(1);
    expect(w.shown(view.host)).toBe(false);
  });

  it("plays the closing animation for a hide request that comes right after a show", async () => {
    await mountSettled(false);
    // The show and the hide in one go, before the view re-rendered.
    act(() => {
      host.fire(w.showTrigger);
      host.fire(w.hideRequest);
    });
    expect(finalizes(w)).toBe(0);
    await act(settle);
    expect(w.shown(view.host)).toBe(false);
  });
});
