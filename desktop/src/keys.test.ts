import { describe, expect, test } from "vitest";

import { hotKeyTakes, MOD_CONTROL, MOD_SHIFT, mouseButton, virtualKey } from "./keys";

const none = { ctrlKey: false, shiftKey: false, altKey: false, metaKey: false };

describe("virtualKey", () => {
  test.each([
    ["KeyA", 0x41],
    ["KeyZ", 0x5a],
    ["Digit0", 0x30],
    ["Digit9", 0x39],
    ["Numpad7", 0x67],
    ["F1", 0x70],
    ["F12", 0x7b],
    ["F24", 0x87],
    ["Backquote", 0xc0],
    ["Delete", 0x2e],
    ["ControlRight", 0x11],
    ["ShiftLeft", 0x10],
    ["AltRight", 0x12],
    ["NumpadEnter", 0x0d],
    ["F25", null],
    ["Keya", null],
    ["IntlBackslash", null],
  ])("%s is %s", (code, vk) => {
    expect(virtualKey(code)).toBe(vk);
  });
});

describe("hotKeyTakes", () => {
  const registered = [
    { modifiers: MOD_CONTROL | MOD_SHIFT, vk: 0x56 },
    { modifiers: MOD_CONTROL, vk: 0xc0 },
  ];
  test.each([
    ["Ctrl+Shift+V", 0x56, { ...none, ctrlKey: true, shiftKey: true }, true],
    ["Ctrl+V", 0x56, { ...none, ctrlKey: true }, false],
    ["Ctrl+Shift+Alt+V", 0x56, { ...none, ctrlKey: true, shiftKey: true, altKey: true }, false],
    ["Ctrl+`", 0xc0, { ...none, ctrlKey: true }, true],
    ["`", 0xc0, none, false],
    ["Win+Ctrl+`", 0xc0, { ...none, ctrlKey: true, metaKey: true }, false],
  ])("%s: %s", (_name, vk, modifiers, taken) => {
    expect(hotKeyTakes(registered, vk, modifiers)).toBe(taken);
  });
});

describe("mouseButton", () => {
  test.each([
    [0, "left"],
    [2, "right"],
    [1, null],
    [3, null],
  ])("button %s is %s", (button, name) => {
    expect(mouseButton(button)).toBe(name);
  });
});
