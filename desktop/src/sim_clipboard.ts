// A simulated application's copy of a text and what it read on paste, as binary /sim messages
// (sim_frames.ts): a text of megabytes crosses as its UTF-16LE units, with no JSON in between.
import type { SimChannel } from "./sim";
import { type BytesRange, bytesAt } from "./sim_frames";
import { writeUtf16le } from "./unicode_text";

export interface Paste {
  opened: boolean;
  format: number;
  bytes: Uint8Array;
}

// `app` copies `text` as CF_UNICODETEXT, a lone surrogate too; resolves with the copy's answer:
// false when the clipboard could not be opened.
export async function copyText(sim: SimChannel, app: string, text: string): Promise<boolean> {
  const units = { length: text.length * 2, write: (into: Uint8Array) => writeUtf16le(text, into) };
  const formats = { CF_UNICODETEXT: { bytes: [0, units.length] } };
  return (await sim.requestBinary<boolean>({ op: "copy", app, formats }, units)).value;
}

// What each of `app`'s pastes read, from the index `from` on.
export async function pastesOf(sim: SimChannel, app: string, from: number): Promise<Paste[]> {
  type Read = { opened: boolean; format: number } & BytesRange;
  const { value, bytes } = await sim.requestBinary<Read[]>({ op: "pastes", app, from });
  return value.map((read) => ({ opened: read.opened, format: read.format, bytes: bytesAt(bytes, read) }));
}
