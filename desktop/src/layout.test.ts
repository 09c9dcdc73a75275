import { expect, test } from "vitest";

import { bounds, fit, frameToDesktop, monitorOf, toDesktop } from "./layout";
import type { Monitor } from "./screen";

const primary: Monitor = { rect: [0, 0, 1920, 1080], work: [0, 0, 1920, 1040], scale: 1 };
const left: Monitor = { rect: [-1280, 200, 0, 1224], work: [-1280, 200, 0, 1224], scale: 1.5 };

test("the box holds every monitor, also left of and below the primary one", () => {
  expect(bounds([primary, left])).toEqual([-1280, 0, 1920, 1224]);
  expect(bounds([])).toEqual([0, 0, 0, 0]);
});

test("the desktop fits the page by its narrower side and is centred on the other", () => {
  const wide = fit([primary], 1600, 1200);
  expect(wide.scale).toBeCloseTo(1600 / 1920);
  expect(wide.offset[0]).toBe(0);
  expect(wide.offset[1]).toBeCloseTo((1200 - 1080 * (1600 / 1920)) / 2);
  const tall = fit([primary], 3840, 1080);
  expect(tall.scale).toBe(1);
  expect(tall.offset).toEqual([960, 0]);
});

test("a page point and its desktop point, with monitors left of the primary one", () => {
  const layout = fit([primary, left], 1600, 612);
  expect(layout.scale).toBeCloseTo(0.5);
  expect(toDesktop(layout, layout.offset[0], layout.offset[1])).toEqual([-1280, 0]);
  expect(toDesktop(layout, layout.offset[0] + 640, layout.offset[1] + 100)).toEqual([0, 200]);
});

test("a point in a frame lands in its window, in physical pixels on a scaled monitor", () => {
  expect(frameToDesktop([100, 200, 500, 600], 1, 10, 20)).toEqual([110, 220]);
  expect(frameToDesktop([-1200, 300, -400, 900], 1.5, 10, 20)).toEqual([-1185, 330]);
});

test("a window belongs to the monitor that holds most of it, else the primary one", () => {
  expect(monitorOf([primary, left], [-300, 300, 100, 500])).toBe(left);
  expect(monitorOf([primary, left], [-100, 300, 300, 500])).toBe(primary);
  expect(monitorOf([primary, left], [5000, 5000, 5100, 5100])).toBe(primary);
});
