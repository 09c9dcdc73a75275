import { act } from "react";
import { describe, expect, it } from "vitest";

import { dockViewPerTest } from "../../test/dockView";
import { settle } from "../../test/scriptedHost";

// The dock with every layer that Escape closes, opened as a person opens them: the panels by
// their keys, a confirmation by the shell's request, the background menu by a right click.

const dock = dockViewPerTest();
const { view, mount } = dock;

type Layer = "search" | "filter" | "more" | "inbox" | "confirmation" | "menu";

function key(code: string, ctrlKey = false): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { key: code === "Escape" ? "Escape" : code.slice(-1).toLowerCase(), code, ctrlKey, bubbles: true, cancelable: true });
  // On the body, not in the focused search field, which keeps Ctrl+G, Ctrl+M and Ctrl+B for itself.
  act(() => void document.body.dispatchEvent(event));
  return event;
}

const openers: Record<Layer, () => void | Promise<void>> = {
  search: () => void key("KeyF", true),
  filter: () => void key("KeyG", true),
  more: () => void key("KeyM", true),
  inbox: () => void key("KeyB", true),
  async confirmation() {
    act(() => dock.host.fire("clear-history-requested"));
    await act(settle);
  },
  menu() {
    const shell = view.host.querySelector(".dock-shell")!;
    act(() => void shell.dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, cancelable: true, clientX: 40, clientY: 40 })));
  },
};

const text = (selector: string, wanted: string) => [...document.querySelectorAll(selector)].some((e) => e.textContent === wanted);
const isOpen: Record<Layer, () => boolean> = {
  search: () => view.host.querySelector('input[aria-label="Search"]') !== null,
  filter: () => text("header span", "Filter"),
  more: () => view.host.querySelector('[role="menu"][aria-label="More options"]') !== null,
  inbox: () => view.host.querySelector('[role="dialog"][aria-label="Expiring soon"]') !== null,
  confirmation: () => view.host.querySelector('[role="alertdialog"]') !== null,
  menu: () => document.querySelector(".context-menu") !== null,
};
const layers = Object.keys(isOpen) as Layer[];
const openLayers = () => layers.filter((layer) => isOpen[layer]());

describe("one Escape in the dock", { timeout: 20_000 }, () => {
  it.each<[Layer[], Layer[]]>([
    [["search", "filter"], ["search", "filter"]],
    [["filter", "more", "inbox"], ["filter", "more", "inbox"]],
    [["inbox", "more"], ["more", "inbox"]],
    [["confirmation", "search"], ["search", "confirmation"]],
    [["more", "confirmation"], ["more", "confirmation"]],
    // A menu opened over the confirmation lies on top of it, and the other way round.
    [["confirmation", "menu"], ["menu", "confirmation"]],
    [["menu", "confirmation"], ["confirmation", "menu"]],
    [["confirmation", "menu", "search", "filter", "more", "inbox"], ["search", "filter", "more", "inbox", "menu", "confirmation"]],
  ])("opened in the order %j, closes one layer at a time: %j", async (opened, closes) => {
    await mount();
    for (const layer of opened) await openers[layer]();
    expect(openLayers().sort()).toEqual([...opened].sort());
    for (const closed of closes) {
      const before = openLayers();
      const escape = key("Escape");
      expect(escape.defaultPrevented).toBe(true);
      expect(before.filter((layer) => !openLayers().includes(layer))).toEqual([closed]);
    }
    expect(openLayers()).toEqual([]);
    expect(key("Escape").defaultPrevented).toBe(false);
  });

  it("cancels the confirmation on its Escape without clearing the history", async () => {
    await mount();
    await openers.search();
    await openers.confirmation();
    key("Escape");
    key("Escape");
    await act(settle);
    expect(openLayers()).toEqual([]);
    expect(dock.host.commands()).not.toContain("clear_history");
  });
});
