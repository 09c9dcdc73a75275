// CF_UNICODETEXT between the page and the simulation: the UTF-16 code units themselves, since a
// text area may hold what UTF-8 and JSON cannot carry (a lone surrogate).
import { charactersOf } from "./bytes";

const LITTLE_ENDIAN = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1;

// The text's UTF-16LE units, each as it is, written into `into` (text.length * 2 bytes): through
// an array of units where the machine's order is little-endian and `into` starts at an even byte,
// twice as fast for megabytes as a byte view.
export function writeUtf16le(text: string, into: Uint8Array) {
  if (LITTLE_ENDIAN && into.byteOffset % 2 === 0) {
    const units = new Uint16Array(into.buffer, into.byteOffset, text.length);
    for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
    return;
  }
  const view = new DataView(into.buffer, into.byteOffset, into.byteLength);
  for (let i = 0; i < text.length; ++i) view.setUint16(i * 2, text.charCodeAt(i), true);
}

// The browser's own decoder, for the well-formed texts it decodes unchanged: it would replace a
// lone surrogate, so it refuses one here; and a leading byte order mark stays in the text.
const strict = new TextDecoder("utf-16le", { fatal: true, ignoreBOM: true });

// What an application read on paste, as text: UTF-16LE units up to their NUL, each kept as it is.
export function utf16Text(bytes: Uint8Array): string {
  const whole = bytes.subarray(0, bytes.length & ~1);
  let text: string;
  try {
    text = strict.decode(whole);
  } catch {
    text = unitByUnit(whole);
  }
  const end = text.indexOf("\0");
  return end < 0 ? text : text.slice(0, end);
}

function unitByUnit(bytes: Uint8Array): string {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const units = new Uint16Array(bytes.length >> 1);
  for (let i = 0; i < units.length; ++i) units[i] = view.getUint16(i * 2, true);
  return charactersOf(units);
}
