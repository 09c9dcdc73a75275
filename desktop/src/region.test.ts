import { expect, test } from "vitest";

import { regionClipPath } from "./region";

test("no region shows the whole window", () => {
  expect(regionClipPath(null)).toBe("none");
});

test("an empty region shows nothing", () => {
  expect(regionClipPath([])).toBe("inset(50%)");
});

test("each rectangle of the region is a closed shape of the path", () => {
  expect(regionClipPath([[0, 0, 100, 50], [200, 100, 300, 180]])).toBe("path('M0 0H100V50H0ZM200 100H300V180H200Z')");
});
