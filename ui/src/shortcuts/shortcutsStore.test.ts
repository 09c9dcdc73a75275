import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";
import { defaultShortcuts } from "./defaults";

let host: ScriptedHost;

async function loadStore() {
  return (await import("./shortcutsStore")).useShortcutsStore;
}

const storedMap = () => JSON.parse(localStorage.getItem("quorbin.shortcuts") ?? "null") as unknown;

beforeEach(() => {
  host = scriptedPage();
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

describe("ShortcutsStore", () => {
  it("works with the defaults before hydrate, without reading storage", async () => {
    localStorage.setItem("quorbin.shortcuts", JSON.stringify({ "card.copy": "X" }));
    const store = await loadStore();
    expect(store.getState().shortcuts).toEqual(defaultShortcuts);
  });

  it("hydrate lays the stored map over the defaults, then the shell's map over the defaults", async () => {
    localStorage.setItem("quorbin.shortcuts", JSON.stringify({ "window.refresh": "Ctrl+R", "card.pin": "Ctrl+P" }));
    let answer!: (map: unknown) => void;
    host.answer("get_shortcuts", () => new Promise((resolve) => (answer = resolve)));
    const store = await loadStore();
    const hydrating = store.getState().hydrate();
    await settle();
    // Stored JSON missing card.copy yields its default.
    expect(store.getState().shortcuts).toEqual({ ...defaultShortcuts, "window.refresh": "Ctrl+R", "card.pin": "Ctrl+P" });
    answer({ "dock.toggle": "Ctrl+Alt+V" });
    await hydrating;
    // The shell's map wins; what it lacks returns to the default.
    const expected = { ...defaultShortcuts, "dock.toggle": "Ctrl+Alt+V" };
    expect(store.getState().shortcuts).toEqual(expected);
    expect(storedMap()).toEqual(expected);
  });

  it("ignores unreadable stored text and a failing get_shortcuts", async () => {
    localStorage.setItem("quorbin.shortcuts", "{not json");
    host.fail("get_shortcuts", { message: "no state" });
    const store = await loadStore();
    await store.getState().hydrate();
    expect(store.getState().shortcuts).toEqual(defaultShortcuts);
    expect(localStorage.getItem("quorbin.shortcuts")).toBe("{not json");
  });

  it("applies the shell's change event over the defaults; an empty map resets every id", async () => {
    const store = await loadStore();
    await store.getState().hydrate();
    host.fire("quorbin-shortcuts-changed", { "card.copy": "Y", "card.pin": "Ctrl+P" });
    expect(store.getState().shortcuts).toEqual({ ...defaultShortcuts, "card.copy": "Y", "card.pin": "Ctrl+P" });
    host.fire("quorbin-shortcuts-changed", {});
    expect(store.getState().shortcuts).toEqual(defaultShortcuts);
    expect(storedMap()).toEqual(defaultShortcuts);
  });

  it("attaches its listener once however often it hydrates", async () => {
    const store = await loadStore();
    await store.getState().hydrate();
    await store.getState().hydrate();
    const changes = vi.fn();
    store.subscribe(changes);
    host.fire("quorbin-shortcuts-changed", { "card.copy": "Y" });
    expect(changes).toHaveBeenCalledTimes(1);
  });

  it("setShortcut stores the combo before the shell answers", async () => {
    const store = await loadStore();
    host.answer("set_shortcut", () => {
      expect(store.getState().shortcuts["window.refresh"]).toBe("Ctrl+R");
      expect(storedMap()).toMatchObject({ "window.refresh": "Ctrl+R" });
      return null;
    });
    await store.getState().setShortcut("window.refresh", "Ctrl+R");
    expect(host.argsOf("set_shortcut")).toEqual([{ id: "window.refresh", combo: "Ctrl+R" }]);
  });

  it("setShortcut rolls back and reports a combo the shell rejects", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const store = await loadStore();
    await store.getState().setShortcut("card.copy", "X");
    host.fail("set_shortcut", { message: "register failed: hot key already registered" });
    await expect(store.getState().setShortcut("dock.toggle", "Ctrl+Alt+Q")).rejects.toEqual({
      message: "register failed: hot key already registered",
    });
    const previous = { ...defaultShortcuts, "card.copy": "X" };
    expect(store.getState().shortcuts).toEqual(previous);
    expect(storedMap()).toEqual(previous);
    expect(error).toHaveBeenCalledWith("set_shortcut failed; rolling back", { message: "register failed: hot key already registered" });
  });

  it("resetShortcut sets the id's default combo", async () => {
    const store = await loadStore();
    await store.getState().setShortcut("card.pin", "Ctrl+P");
    await store.getState().resetShortcut("card.pin");
    expect(host.argsOf("set_shortcut")).toEqual([
      { id: "card.pin", combo: "Ctrl+P" },
      { id: "card.pin", combo: "P" },
    ]);
  });

  it("resetAll takes the defaults at once and ignores a failing reset_shortcuts", async () => {
    const store = await loadStore();
    await store.getState().setShortcut("card.pin", "Ctrl+P");
    host.fail("reset_shortcuts", { message: "write failed" });
    await store.getState().resetAll();
    expect(store.getState().shortcuts).toEqual(defaultShortcuts);
    expect(storedMap()).toEqual(defaultShortcuts);
    expect(host.commands()).toEqual(["set_shortcut", "reset_shortcuts"]);
  });
});
