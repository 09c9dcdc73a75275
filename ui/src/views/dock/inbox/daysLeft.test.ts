import { describe, expect, it } from "vitest";

import { daysLeft, hiddenCount } from "./daysLeft";

const now = Date.parse("2026-03-10T12:00:00Z");
const hours = (h: number) => new Date(now + h * 3_600_000).toISOString();

describe("daysLeft", () => {
  it.each([
    [hours(30), 2],
    [hours(20), 1],
    [hours(24), 1],
    [hours(24.001), 2],
    [hours(0), 0],
    [hours(-5), 0],
    [hours(7 * 24 - 1), 7],
    ["not a time", 0],
    ["", 0],
  ])("%s is %i days away", (expiresAt, days) => {
    expect(daysLeft(expiresAt, now)).toBe(days);
  });
});

describe("hiddenCount", () => {
  it.each([
    [7, 6, 3],
    [5, 5, 0],
    [0, 9, 4],
    [2, 0, 0],
  ])("%i active and %i trashed hide %i", (active, trash, hidden) => {
    expect(hiddenCount(active, trash)).toBe(hidden);
  });
});
