import { expect, test } from "vitest";

import { binaryRequest, bytesAt, readBinaryMessage } from "./sim_frames";

test.each([
  ["an even", "ёж.exe", '{"op":"copy","app":"ёж.exe"}'],
  ["an odd", "ёж1.exe", '{"op":"copy","app":"ёж1.exe"} '],
])("a binary request is its head's length in bytes, its UTF-8 head and its bytes at an even offset: %s head", (_, app, head) => {
  const message = binaryRequest({ op: "copy", app }, new Uint8Array([1, 0, 255]));
  const length = new TextEncoder().encode(head).length;
  expect(length % 2).toBe(0);
  expect([...message.subarray(0, 4)]).toEqual([length, 0, 0, 0]);
  expect(new TextDecoder().decode(message.subarray(4, 4 + length))).toBe(head);
  expect([...message.subarray(4 + length)]).toEqual([1, 0, 255]);
});

test("a binary request's bytes may be written in place, after its head", () => {
  const message = binaryRequest({ op: "copy" }, { length: 3, write: (into) => into.set([7, 8, 9]) });
  expect(message.length).toBe(4 + '{"op":"copy"} '.length + 3);
  expect([...message.subarray(-5)]).toEqual([0x7d, 0x20, 7, 8, 9]);
});

test("a binary request without bytes ends with its head", () => {
  const message = binaryRequest({ op: "pastes" });
  expect(message.length).toBe(4 + '{"op":"pastes"} '.length);
});

test("a binary message read back gives its head and a view of its bytes", () => {
  const message = binaryRequest({ ok: true, value: [{ bytes: [1, 2] }] }, new Uint8Array([9, 8, 7, 6]));
  const { head, bytes } = readBinaryMessage(message.buffer as ArrayBuffer);
  expect(head).toEqual({ ok: true, value: [{ bytes: [1, 2] }] });
  expect([...bytes]).toEqual([9, 8, 7, 6]);
  expect([...bytesAt(bytes, { bytes: [1, 2] })]).toEqual([8, 7]);
  expect(bytesAt(bytes, { bytes: [4, 0] }).length).toBe(0);
});

test.each([
  ["shorter than a length", [7, 0, 0]],
  ["a head longer than the message", [9, 0, 0, 0, 0x7b, 0x7d]],
  ["a length whose high byte is set", [2, 0, 0, 0x80, 0x7b, 0x7d]],
])("a binary message %s is refused", (_, bytes) => {
  expect(() => readBinaryMessage(new Uint8Array(bytes).buffer)).toThrow(/shorter/);
});

test.each([
  ["past the end", [3, 2]],
  ["longer than the bytes", [0, 5]],
  ["at a negative offset", [-1, 1]],
  ["of a fractional length", [0, 1.5]],
])("a range %s is refused", (_, range) => {
  expect(() => bytesAt(new Uint8Array(4), { bytes: range as [number, number] })).toThrow(/not within/);
});
