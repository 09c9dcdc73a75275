// The browser's keys as Windows' virtual-key codes, by the physical key (KeyboardEvent.code), and
// the hot keys that take a key before any window sees it.
import type { HotKey } from "./screen";

export const VK_SHIFT = 0x10;
export const VK_CONTROL = 0x11;
export const VK_MENU = 0x12;
export const MOD_ALT = 0x1;
export const MOD_CONTROL = 0x2;
export const MOD_SHIFT = 0x4;
export const MOD_WIN = 0x8;

const NAMED: Record<string, number> = {
  Backspace: 0x08,
  Tab: 0x09,
  Enter: 0x0d,
  NumpadEnter: 0x0d,
  ShiftLeft: VK_SHIFT,
  ShiftRight: VK_SHIFT,
  ControlLeft: VK_CONTROL,
  ControlRight: VK_CONTROL,
  AltLeft: VK_MENU,
  AltRight: VK_MENU,
  Pause: 0x13,
  CapsLock: 0x14,
  Escape: 0x1b,
  Space: 0x20,
  PageUp: 0x21,
  PageDown: 0x22,
  End: 0x23,
  Home: 0x24,
  ArrowLeft: 0x25,
  ArrowUp: 0x26,
  ArrowRight: 0x27,
  ArrowDown: 0x28,
  Insert: 0x2d,
  Delete: 0x2e,
  MetaLeft: 0x5b,
  MetaRight: 0x5c,
  ContextMenu: 0x5d,
  NumpadMultiply: 0x6a,
  NumpadAdd: 0x6b,
  NumpadSubtract: 0x6d,
  NumpadDecimal: 0x6e,
  NumpadDivide: 0x6f,
  Semicolon: 0xba,
  Equal: 0xbb,
  Comma: 0xbc,
  Minus: 0xbd,
  Period: 0xbe,
  Slash: 0xbf,
  Backquote: 0xc0,
  BracketLeft: 0xdb,
  Backslash: 0xdc,
  BracketRight: 0xdd,
  Quote: 0xde,
};

// Null for a key Windows has no code for here.
export function virtualKey(code: string): number | null {
  if (code in NAMED) return NAMED[code];
  let m = /^Key([A-Z])$/.exec(code);
  if (m) return m[1].charCodeAt(0);
  m = /^Digit([0-9])$/.exec(code);
  if (m) return 0x30 + Number(m[1]);
  m = /^Numpad([0-9])$/.exec(code);
  if (m) return 0x60 + Number(m[1]);
  m = /^F([1-9]|1[0-9]|2[0-4])$/.exec(code);
  if (m) return 0x70 + Number(m[1]) - 1;
  return null;
}

export interface Modifiers {
  ctrlKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
  metaKey: boolean;
}

export function modifierMask(event: Modifiers): number {
  return (
    (event.altKey ? MOD_ALT : 0) |
    (event.ctrlKey ? MOD_CONTROL : 0) |
    (event.shiftKey ? MOD_SHIFT : 0) |
    (event.metaKey ? MOD_WIN : 0)
  );
}

// Whether a registered hot key takes this key press: its key with exactly its modifiers.
export function hotKeyTakes(hotkeys: HotKey[], vk: number, event: Modifiers): boolean {
  const modifiers = modifierMask(event);
  return hotkeys.some((hotkey) => hotkey.vk === vk && hotkey.modifiers === modifiers);
}

/** The simulation's name of a pointer event's button; the middle and extra buttons have none. */
export function mouseButton(button: number): "left" | "right" | null {
  if (button === 0) return "left";
  if (button === 2) return "right";
  return null;
}
