import { describe, expect, it } from "vitest";

import { relativeTime } from "./cardTexts";

const now = Date.parse("2026-06-01T12:00:00Z");
const ago = (ms: number) => new Date(now - ms).toISOString();
const s = 1000;
const day = 86_400_000;

describe("relativeTime", () => {
  it.each([
    [4 * s, "now"],
    [59 * s, "59s"],
    [60 * s, "1m"],
    [59 * 60 * s + 59 * s, "59m"],
    [23 * 3600 * s, "23h"],
    [6 * day, "6d"],
    [7 * day, "1w"],
    [34 * day, "4w"],
    [35 * day, "1mo"],
    [359 * day, "11mo"],
    [360 * day, "1y"],
    [362 * day, "1y"],
    [800 * day, "2y"],
  ])("%d ms ago reads %s", (age, expected) => {
    expect(relativeTime(ago(age), now, "now")).toBe(expected);
  });

  it.each([["in the future", ago(-1000)], ["unreadable", "yesterday"]])("gives nothing for a time %s", (_case, createdAt) => {
    expect(relativeTime(createdAt, now, "now")).toBe("");
  });
});
