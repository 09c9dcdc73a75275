import { describe, expect, it } from "vitest";

import { clampMaxSize } from "../data/dataOptions";
import { steppedDown, steppedUp, typedValue } from "./stepper";

const sizeStepper = { minimum: 0, step: 1 };

describe("the number stepper", () => {
  it.each([
    { value: 5, down: 4, up: 6 },
    { value: 0, down: 0, up: 1 },
    { value: 1, down: 0, up: 2 },
  ])("from $value reports $down for − and $up for +", ({ value, down, up }) => {
    expect(steppedDown(value, sizeStepper)).toBe(down);
    expect(steppedUp(value, sizeStepper)).toBe(up);
  });

  it("steps by its step and never below its minimum", () => {
    const bounds = { minimum: 10, step: 5 };
    expect(steppedDown(12, bounds)).toBe(10);
    expect(steppedDown(20, bounds)).toBe(15);
    expect(steppedUp(20, bounds)).toBe(25);
  });

  it.each([
    { text: "50", reported: 50 },
    { text: "7.9", reported: 7 },
    { text: "12abc", reported: 12 },
    { text: "", reported: 0 },
    { text: "abc", reported: 0 },
    { text: "-5", reported: 0 },
  ])("reads the typed text $text as $reported", ({ text, reported }) => {
    expect(typedValue(text, sizeStepper)).toBe(reported);
  });
});

describe("the maximum content size", () => {
  it.each([
    { typed: "0", sent: 1 },
    { typed: "", sent: 1 },
    { typed: "250", sent: 100 },
    { typed: "5", sent: 5 },
    { typed: "50", sent: 50 },
    { typed: "100", sent: 100 },
  ])("typing $typed sends $sent", ({ typed, sent }) => {
    expect(clampMaxSize(typedValue(typed, sizeStepper))).toBe(sent);
  });

  it("stays within 1 and 100 MB at the stepper's ends", () => {
    expect(clampMaxSize(steppedDown(1, sizeStepper))).toBe(1);
    expect(clampMaxSize(steppedUp(100, sizeStepper))).toBe(100);
  });
});
