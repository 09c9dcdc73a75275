import { expect, test } from "vitest";

import { base64, charactersOf } from "./bytes";

test("bytes of every value survive base64, over many slices", () => {
  const bytes = Uint8Array.from({ length: 70001 }, (_, i) => (i * 7) & 0xff);
  const encoded = base64(bytes);
  expect(encoded.slice(0, 8)).toBe(btoa("\u0000\u0007\u000e\u0015\u001c\u0023"));
  const decoded = Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));
  expect(decoded.length).toBe(bytes.length);
  expect(decoded.findIndex((byte, i) => byte !== bytes[i])).toBe(-1);
});

test("code units become the characters of those codes", () => {
  expect(charactersOf(new Uint16Array([0x68, 0xd800, 0x43a]))).toBe("h\ud800\u043a");
  expect(charactersOf(new Uint8Array([0xff, 0x80]))).toBe("\u00ff\u0080");
});
