// CF_UNICODETEXT between the page and the simulation: the UTF-16 code units themselves, since a
// text area may hold what JSON cannot carry (a lone surrogate).
import { base64, charactersOf, fromBase64 } from "./bytes";

// The value of a copy's CF_UNICODETEXT: the text itself when JSON carries it unchanged, else its
// UTF-16LE units as {"base64": …}.
export function unicodeTextValue(text: string): string | { base64: string } {
  if (text.isWellFormed()) return text;
  return { base64: base64(utf16le(text)) };
}

// What an application read on paste, as text: UTF-16LE units up to their NUL, each kept as it is.
export function utf16Text(base64Bytes: string): string {
  const bytes = fromBase64(base64Bytes);
  const view = new DataView(bytes.buffer);
  const units = new Uint16Array(bytes.length >> 1);
  let length = 0;
  while (length < units.length && (units[length] = view.getUint16(length * 2, true)) !== 0) ++length;
  return charactersOf(units.subarray(0, length));
}

function utf16le(text: string): Uint8Array {
  const bytes = new Uint8Array(text.length * 2);
  const view = new DataView(bytes.buffer);
  for (let i = 0; i < text.length; ++i) view.setUint16(i * 2, text.charCodeAt(i), true);
  return bytes;
}
