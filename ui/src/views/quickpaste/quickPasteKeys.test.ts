import { describe, expect, it } from "vitest";

import { decideQuickPasteKey, type KeyDecision, type KeyPress } from "./quickPasteKeys";

const plain = (key: string): KeyPress => ({ key, ctrlKey: false, altKey: false });

interface Case {
  name: string;
  press: KeyPress;
  search?: string;
  selected?: number;
  rowCount: number;
  decision: KeyDecision | null;
}

const cases: Case[] = [
  { name: "Escape hides and goes no further", press: plain("Escape"), rowCount: 3, decision: { stop: true, effect: { kind: "hide" } } },
  { name: "Escape hides with an empty list too", press: plain("Escape"), rowCount: 0, decision: { stop: true, effect: { kind: "hide" } } },
  { name: "ArrowDown moves to the next row", press: plain("ArrowDown"), selected: 0, rowCount: 3, decision: { stop: false, effect: { kind: "select", index: 1 } } },
  { name: "ArrowDown stops at the last row", press: plain("ArrowDown"), selected: 2, rowCount: 3, decision: { stop: false, effect: { kind: "select", index: 2 } } },
  { name: "ArrowDown on an empty list stays at 0", press: plain("ArrowDown"), selected: 0, rowCount: 0, decision: { stop: false, effect: { kind: "select", index: 0 } } },
  { name: "ArrowUp moves to the previous row", press: plain("ArrowUp"), selected: 2, rowCount: 3, decision: { stop: false, effect: { kind: "select", index: 1 } } },
  { name: "ArrowUp stops at the first row", press: plain("ArrowUp"), selected: 0, rowCount: 3, decision: { stop: false, effect: { kind: "select", index: 0 } } },
  { name: "ArrowUp on an empty list stays at 0", press: plain("ArrowUp"), selected: 0, rowCount: 0, decision: { stop: false, effect: { kind: "select", index: 0 } } },
  { name: "Enter pastes the selected row", press: plain("Enter"), selected: 1, rowCount: 3, decision: { stop: false, effect: { kind: "paste", index: 1 } } },
  { name: "Enter with no rows is taken but pastes nothing", press: plain("Enter"), rowCount: 0, decision: { stop: false, effect: null } },
  { name: "a digit pastes its row", press: plain("2"), rowCount: 3, decision: { stop: false, effect: { kind: "paste", index: 1 } } },
  { name: "1 pastes the first row", press: plain("1"), rowCount: 1, decision: { stop: false, effect: { kind: "paste", index: 0 } } },
  { name: "9 pastes the ninth row", press: plain("9"), rowCount: 12, decision: { stop: false, effect: { kind: "paste", index: 8 } } },
  { name: "a digit past the last row is typed", press: plain("5"), rowCount: 3, decision: null },
  { name: "a digit on an empty list is typed", press: plain("1"), rowCount: 0, decision: null },
  { name: "0 is typed", press: plain("0"), rowCount: 12, decision: null },
  { name: "a digit while searching is typed", press: plain("1"), search: "a", rowCount: 3, decision: null },
  { name: "a digit with a search of spaces is typed", press: plain("1"), search: "  ", rowCount: 3, decision: null },
  { name: "Ctrl+1 is left alone", press: { key: "1", ctrlKey: true, altKey: false }, rowCount: 3, decision: null },
  { name: "Alt+1 is left alone", press: { key: "1", ctrlKey: false, altKey: true }, rowCount: 3, decision: null },
  { name: "a letter is typed", press: plain("a"), rowCount: 3, decision: null },
  { name: "a key named by more than one character is left alone", press: plain("F1"), rowCount: 3, decision: null },
];

describe("the quick-paste keys", () => {
  it.each(cases)("$name", ({ press, search = "", selected = 0, rowCount, decision }) => {
    expect(decideQuickPasteKey(press, { search, selected, rowCount })).toEqual(decision);
  });
});
