import { expect, test } from "vitest";

import { base64 } from "./bytes";
import { unicodeTextValue, utf16Text } from "./unicode_text";

test("a paste's UTF-16 text ends at its NUL", () => {
  const bytes = new Uint8Array([0x68, 0, 0x69, 0, 0x3a, 0x04, 0, 0, 0x78, 0]);
  expect(utf16Text(base64(bytes))).toBe("hi\u043a");
});

test.each([
  ["a plain text", "plain text"],
  ["a pair of surrogates", "smile \u{1f600}"],
])("%s goes as it is", (_, text) => {
  expect(unicodeTextValue(text)).toBe(text);
});

test.each([
  ["a lone high surrogate", "a\ud83db"],
  ["a lone low surrogate at the end", "ab\ude00"],
  ["a low surrogate before a high one", "\ude00\ud83d"],
])("%s goes as its UTF-16LE units and comes back from a paste as typed", (_, text) => {
  const value = unicodeTextValue(text) as { base64: string };
  const bytes = Uint8Array.from(atob(value.base64), (c) => c.charCodeAt(0));
  expect(bytes.length).toBe(text.length * 2);
  expect(bytes[0] | (bytes[1] << 8)).toBe(text.charCodeAt(0));
  expect(utf16Text(value.base64)).toBe(text);
});

test("a long text crosses in both directions, over many slices", () => {
  const text = "\ud800" + "xy\u043a".repeat(33335);
  const value = unicodeTextValue(text) as { base64: string };
  expect(utf16Text(value.base64)).toBe(text);
});
