import { describe, expect, it } from "vitest";

import { comboFromEvent, displayCombo, isCompleteCombo, matchesShortcut, type KeyPress } from "./combo";
import { defaultShortcuts } from "./defaults";

function press(code: string, modifiers: Partial<Omit<KeyPress, "code">> = {}): KeyPress {
  return { code, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, ...modifiers };
}

describe("comboFromEvent", () => {
  it.each([
    [press("KeyV", { ctrlKey: true, shiftKey: true }), "Ctrl+Shift+V"],
    // The digit of the physical key, not the shifted character.
    [press("Digit1", { shiftKey: true }), "Shift+1"],
    [press("Numpad1"), "Numpad1"],
    [press("Enter"), "Enter"],
    [press("NumpadEnter"), "NumpadEnter"],
    // Modifier order is fixed, whatever the order of pressing.
    [press("KeyK", { altKey: true, ctrlKey: true }), "Ctrl+Alt+K"],
    [press("KeyX", { metaKey: true, altKey: true, shiftKey: true, ctrlKey: true }), "Ctrl+Shift+Alt+Meta+X"],
    // The key in the position of Q is Q on every layout.
    [press("KeyQ"), "Q"],
    [press("ControlLeft", { ctrlKey: true }), "Ctrl"],
    [press("ShiftRight", { shiftKey: true, ctrlKey: true }), "Ctrl+Shift"],
    [press("MetaLeft", { metaKey: true }), "Meta"],
    [press("Backquote", { ctrlKey: true }), "Ctrl+`"],
    [press("Slash", { ctrlKey: true }), "Ctrl+/"],
    [press("Backslash"), "\\"],
    [press("Quote"), "'"],
    [press("Equal"), "="],
    [press("BracketLeft"), "["],
    [press("BracketRight"), "]"],
    [press("Minus"), "-"],
    [press("Period"), "."],
    [press("Comma"), ","],
    [press("Semicolon"), ";"],
    [press("Space"), "Space"],
    [press("F5"), "F5"],
    [press("ArrowUp"), "ArrowUp"],
    [press("Backspace", { ctrlKey: true, shiftKey: true }), "Ctrl+Shift+Backspace"],
  ])("%j gives %j", (event, combo) => {
    expect(comboFromEvent(event)).toBe(combo);
  });
});

describe("matchesShortcut", () => {
  it.each([
    [defaultShortcuts["card.paste"], press("Enter"), true],
    [defaultShortcuts["card.paste"], press("NumpadEnter"), false],
    [defaultShortcuts["card.copy"], press("KeyC"), true],
    // A shortcut without modifiers does not fire while one is held.
    [defaultShortcuts["card.copy"], press("KeyC", { ctrlKey: true }), false],
    [defaultShortcuts["window.toggleSearch"], press("KeyF", { ctrlKey: true }), true],
    [defaultShortcuts["window.toggleSearch"], press("KeyF", { ctrlKey: true, shiftKey: true }), false],
    [defaultShortcuts["quickpaste.toggle"], press("Backquote", { ctrlKey: true }), true],
    // A binding the page cannot produce never fires.
    ["Shift+!", press("Digit1", { shiftKey: true }), false],
    ["ctrl+f", press("KeyF", { ctrlKey: true }), false],
  ])("%j against %j is %s", (combo, event, expected) => {
    expect(matchesShortcut(combo, event)).toBe(expected);
  });
});

describe("isCompleteCombo", () => {
  it.each([
    ["", false],
    ["Ctrl", false],
    ["Ctrl+Shift", false],
    ["Alt+Meta", false],
    ["Ctrl+K", true],
    ["Escape", true],
    ["Shift+1", true],
  ])("%j is %s", (combo, expected) => {
    expect(isCompleteCombo(combo)).toBe(expected);
  });
});

describe("displayCombo", () => {
  it.each([
    ["Ctrl+Shift+V", "Ctrl + Shift + V"],
    ["F5", "F5"],
    ["Ctrl+`", "Ctrl + `"],
  ])("shows %j as %j", (combo, shown) => {
    expect(displayCombo(combo)).toBe(shown);
  });
});

describe("defaultShortcuts", () => {
  it("has 34 ids", () => {
    expect(Object.keys(defaultShortcuts)).toHaveLength(34);
  });
});
