import { expect, test } from "vitest";

import { packedDib } from "./dib";

test("a packed DIB is a BITMAPINFOHEADER and bottom-up BGRX rows", () => {
  const dib = packedDib(2, 2, (x, y) => [x * 100, y * 100, 7]);
  const view = new DataView(dib.buffer);
  expect(dib.length).toBe(40 + 16);
  expect([view.getUint32(0, true), view.getInt32(4, true), view.getInt32(8, true)]).toEqual([40, 2, 2]);
  expect([view.getUint16(12, true), view.getUint16(14, true), view.getUint32(16, true)]).toEqual([1, 32, 0]);
  // The first row stored is the picture's bottom one (y = 1).
  expect([...dib.subarray(40, 48)]).toEqual([7, 100, 0, 0, 7, 100, 100, 0]);
  expect([...dib.subarray(48, 56)]).toEqual([7, 0, 0, 0, 7, 0, 100, 0]);
});
