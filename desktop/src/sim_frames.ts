// The /sim channel's binary messages, for what carries megabytes (a copy's text, a paste's bytes):
// the bytes go raw beside a JSON head, with no escaping and no base64.
//   message = N (4 bytes, unsigned little-endian) + head (N bytes of UTF-8 JSON) + bytes
// A value {"bytes": [offset, length]} in the head stands for those of the message's bytes, counted
// from the head's end. The bridge answers a binary request with a binary reply.
const LENGTH_BYTES = 4;

export type BytesRange = { bytes: [number, number] };

// Bytes of a request that are written straight into its message: megabytes made there rather
// than made and then copied.
export interface BytesWriter {
  length: number;
  write(into: Uint8Array): void;
}

// The request `op` as a binary message carrying `bytes`, which its values name by BytesRange.
export function binaryRequest(op: Record<string, unknown>, bytes: Uint8Array | BytesWriter = new Uint8Array()): Uint8Array {
  const json = new TextEncoder().encode(JSON.stringify(op));
  // The bytes start at an even offset, where UTF-16 units can be written as units: the head ends
  // with a space where it would not.
  const headLength = json.length + ((LENGTH_BYTES + json.length) % 2);
  const at = LENGTH_BYTES + headLength;
  const message = new Uint8Array(at + bytes.length);
  new DataView(message.buffer).setUint32(0, headLength, true);
  message.set(json, LENGTH_BYTES);
  message.fill(0x20, LENGTH_BYTES + json.length, at);
  if (bytes instanceof Uint8Array) message.set(bytes, at);
  else bytes.write(message.subarray(at));
  return message;
}

// A binary message's head, parsed, and its bytes.
export function readBinaryMessage(message: ArrayBuffer): { head: unknown; bytes: Uint8Array } {
  if (message.byteLength < LENGTH_BYTES) throw new Error("a binary message shorter than its head's length");
  const length = new DataView(message).getUint32(0, true);
  if (length > message.byteLength - LENGTH_BYTES) throw new Error("a binary message shorter than its head");
  const head = JSON.parse(new TextDecoder().decode(new Uint8Array(message, LENGTH_BYTES, length)));
  return { head, bytes: new Uint8Array(message, LENGTH_BYTES + length) };
}

// The bytes that `range` names, as a view into `bytes`; fails for a range beyond them.
export function bytesAt(bytes: Uint8Array, range: BytesRange): Uint8Array {
  const [offset, length] = range.bytes;
  const whole = Number.isInteger(offset) && Number.isInteger(length) && offset >= 0 && length >= 0;
  if (!whole || offset + length > bytes.length) throw new Error(`the bytes [${offset}, ${length}] are not within the reply's ${bytes.length}`);
  return bytes.subarray(offset, offset + length);
}
