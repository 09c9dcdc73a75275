import { describe, expect, it } from "vitest";

import { recorderStep, type RecorderKey } from "./recorderStep";

function press(code: string, key: string, held: Partial<Pick<RecorderKey, "ctrlKey" | "shiftKey" | "altKey" | "metaKey">> = {}): RecorderKey {
  return { code, key, ctrlKey: false, shiftKey: false, altKey: false, metaKey: false, ...held };
}

describe("the recorder of a system-wide shortcut", () => {
  it.each([
    { what: "V alone", event: press("KeyV", "v"), step: { kind: "show", combo: "V" } },
    { what: "Ctrl+Shift+X", event: press("KeyX", "X", { ctrlKey: true, shiftKey: true }), step: { kind: "accept", combo: "Ctrl+Shift+X" } },
    { what: "Ctrl+Alt+K", event: press("KeyK", "k", { ctrlKey: true, altKey: true }), step: { kind: "accept", combo: "Ctrl+Alt+K" } },
    { what: "F9 alone", event: press("F9", "F9"), step: { kind: "accept", combo: "F9" } },
    { what: "F12 alone", event: press("F12", "F12"), step: { kind: "accept", combo: "F12" } },
    { what: "Tab alone", event: press("Tab", "Tab"), step: { kind: "accept", combo: "Tab" } },
    { what: "ArrowUp alone", event: press("ArrowUp", "ArrowUp"), step: { kind: "accept", combo: "ArrowUp" } },
    { what: "Shift+V", event: press("KeyV", "V", { shiftKey: true }), step: { kind: "accept", combo: "Shift+V" } },
    { what: "Meta+1", event: press("Digit1", "1", { metaKey: true }), step: { kind: "accept", combo: "Meta+1" } },
    { what: "Delete alone", event: press("Delete", "Delete"), step: { kind: "show", combo: "Delete" } },
    { what: "Ctrl alone", event: press("ControlLeft", "Control", { ctrlKey: true }), step: { kind: "show", combo: "Ctrl" } },
    { what: "Shift+Escape", event: press("Escape", "Escape", { shiftKey: true }), step: { kind: "accept", combo: "Shift+Escape" } },
    { what: "Ctrl+Backspace", event: press("Backspace", "Backspace", { ctrlKey: true }), step: { kind: "accept", combo: "Ctrl+Backspace" } },
  ])("$what: $step.kind", ({ event, step }) => {
    expect(recorderStep(event, true)).toEqual(step);
  });
});

describe("the recorder of a shortcut inside the window", () => {
  it.each([
    { what: "C alone", event: press("KeyC", "c"), step: { kind: "accept", combo: "C" } },
    { what: "Delete alone", event: press("Delete", "Delete"), step: { kind: "accept", combo: "Delete" } },
    { what: "Shift alone", event: press("ShiftLeft", "Shift", { shiftKey: true }), step: { kind: "show", combo: "Shift" } },
    { what: "Ctrl+/", event: press("Slash", "/", { ctrlKey: true }), step: { kind: "accept", combo: "Ctrl+/" } },
  ])("$what: $step.kind", ({ event, step }) => {
    expect(recorderStep(event, false)).toEqual(step);
  });
});

describe("Escape and Backspace without modifiers", () => {
  it.each([true, false])("cancel and clear, whether or not the shortcut is system-wide (%s)", (global) => {
    expect(recorderStep(press("Escape", "Escape"), global)).toEqual({ kind: "cancel" });
    expect(recorderStep(press("Backspace", "Backspace"), global)).toEqual({ kind: "clear" });
  });
});
