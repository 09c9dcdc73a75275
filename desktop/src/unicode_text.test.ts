import { expect, test } from "vitest";

import { utf16Text, writeUtf16le } from "./unicode_text";

function utf16le(text: string) {
  const bytes = new Uint8Array(text.length * 2);
  writeUtf16le(text, bytes);
  return bytes;
}

test.each([
  ["a well-formed text", [0x68, 0, 0x69, 0, 0x3a, 0x04, 0, 0, 0x78, 0], "hi\u043a"],
  ["a text with a lone surrogate", [0x68, 0, 0x00, 0xd8, 0, 0, 0x00, 0xdc], "h\ud800"],
])("a paste's UTF-16 text ends at its NUL: %s", (_, bytes, text) => {
  expect(utf16Text(new Uint8Array(bytes))).toBe(text);
});

test("a paste's text is read from its own bytes, where its view begins, its odd byte left", () => {
  const reply = new Uint8Array([0xff, 0x68, 0, 0x69, 0, 0x6a]);
  expect(utf16Text(reply.subarray(1))).toBe("hi");
});

test.each([
  ["an odd", 3],
  ["an even", 2],
])("a text's units are written where they are asked for, little-endian, at %s offset", (_, offset) => {
  const message = new Uint8Array(offset + 6).fill(0xee);
  writeUtf16le("a\ud83d", message.subarray(offset, offset + 4));
  expect([...message.subarray(offset - 1)]).toEqual([0xee, 0x61, 0, 0x3d, 0xd8, 0xee, 0xee]);
});

test.each([
  ["a plain text", "plain text"],
  ["a pair of surrogates", "smile \u{1f600}"],
  ["a byte order mark first", "\ufeffmarked"],
  ["a lone high surrogate", "a\ud83db"],
  ["a lone low surrogate at the end", "ab\ude00"],
  ["a low surrogate before a high one", "\ude00\ud83d"],
])("%s goes as its UTF-16LE units and comes back from a paste as typed", (_, text) => {
  const bytes = utf16le(text);
  expect(bytes.length).toBe(text.length * 2);
  expect(bytes[0] | (bytes[1] << 8)).toBe(text.charCodeAt(0));
  expect(bytes.at(-2)! | (bytes.at(-1)! << 8)).toBe(text.charCodeAt(text.length - 1));
  expect(utf16Text(bytes)).toBe(text);
});

test.each([
  ["with a lone surrogate", "\ud800"],
  ["well-formed", "\u{1f600}"],
])("a long text crosses in both directions, %s", (_, first) => {
  const text = first + "xy\u043a".repeat(33335);
  expect(utf16Text(utf16le(text))).toBe(text);
});
