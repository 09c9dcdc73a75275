// Bytes as base64, and code units as text, in slices: one character at a time, megabytes
// take seconds.
const SLICE = 0x1000;

// Each element as the character of that code.
export function charactersOf(codes: Uint8Array | Uint16Array): string {
  const parts: string[] = [];
  for (let at = 0; at < codes.length; at += SLICE)
    parts.push(String.fromCharCode.apply(null, codes.subarray(at, at + SLICE) as unknown as number[]));
  return parts.join("");
}

export function base64(bytes: Uint8Array): string {
  return btoa(charactersOf(bytes));
}
