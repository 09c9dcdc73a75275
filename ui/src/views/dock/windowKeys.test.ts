import { describe, expect, it, vi } from "vitest";

import { defaultShortcuts } from "../../shortcuts/defaults";
import { dispatchWindowKey, type WindowKeyActions } from "./windowKeys";

function actions(panelOpen = true): WindowKeyActions {
  return {
    closePanel: vi.fn(() => panelOpen),
    openSettings: vi.fn(),
    toggleSearch: vi.fn(),
    toggleView: vi.fn(),
    toggleFilter: vi.fn(),
    toggleMore: vi.fn(),
    toggleInbox: vi.fn(),
    refresh: vi.fn(),
    requestEmptyTrash: vi.fn(),
    quit: vi.fn(),
    toggleMonitoring: vi.fn(),
  };
}

const key = (code: string, mods: { ctrlKey?: boolean; shiftKey?: boolean } = {}) => ({ code, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, ...mods });

describe("the dock's window keys", () => {
  it.each([
    [key("Escape"), "closePanel"],
    [key("Slash", { ctrlKey: true }), "openSettings"],
    [key("KeyF", { ctrlKey: true }), "toggleSearch"],
    [key("KeyL", { ctrlKey: true }), "toggleView"],
    [key("KeyG", { ctrlKey: true }), "toggleFilter"],
    [key("KeyM", { ctrlKey: true }), "toggleMore"],
    [key("KeyB", { ctrlKey: true }), "toggleInbox"],
    [key("F5"), "refresh"],
    [key("Backspace", { ctrlKey: true, shiftKey: true }), "requestEmptyTrash"],
    [key("KeyQ", { ctrlKey: true }), "quit"],
    [key("KeyP", { ctrlKey: true }), "toggleMonitoring"],
  ] as const)("%j runs %s", (event, action) => {
    const handlers = actions();
    expect(dispatchWindowKey(event, false, defaultShortcuts, handlers)).toBe(true);
    const called = Object.entries(handlers).filter(([, fn]) => (fn as ReturnType<typeof vi.fn>).mock.calls.length > 0).map(([name]) => name);
    expect(called).toEqual([action]);
  });

  it("keeps Ctrl+L, Ctrl+G, Ctrl+M and Ctrl+B out of text fields, but not Ctrl+F, Ctrl+P or Escape", () => {
    const handlers = actions();
    for (const code of ["KeyL", "KeyG", "KeyM", "KeyB"]) expect(dispatchWindowKey(key(code, { ctrlKey: true }), true, defaultShortcuts, handlers)).toBe(false);
    expect(dispatchWindowKey(key("KeyF", { ctrlKey: true }), true, defaultShortcuts, handlers)).toBe(true);
    expect(dispatchWindowKey(key("KeyP", { ctrlKey: true }), true, defaultShortcuts, handlers)).toBe(true);
    expect(dispatchWindowKey(key("Escape"), true, defaultShortcuts, handlers)).toBe(true);
    expect(handlers.toggleView).not.toHaveBeenCalled();
  });

  it("leaves Escape to the others when no panel is open", () => {
    expect(dispatchWindowKey(key("Escape"), false, defaultShortcuts, actions(false))).toBe(false);
  });

  it("follows a rebound combo and forgets the old one", () => {
    const handlers = actions();
    const shortcuts = { ...defaultShortcuts, "window.refresh": "Ctrl+R" };
    expect(dispatchWindowKey(key("F5"), false, shortcuts, handlers)).toBe(false);
    expect(dispatchWindowKey(key("KeyR", { ctrlKey: true }), false, shortcuts, handlers)).toBe(true);
    expect(handlers.refresh).toHaveBeenCalledTimes(1);
  });

  it("leaves the card keys to the strip", () => {
    expect(dispatchWindowKey(key("Enter"), false, defaultShortcuts, actions())).toBe(false);
    expect(dispatchWindowKey(key("Delete"), false, defaultShortcuts, actions())).toBe(false);
  });
});
