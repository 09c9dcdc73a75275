import { expect, test } from "vitest";

import type { SimChannel } from "./sim";
import { copyText, pastesOf } from "./sim_clipboard";
import { binaryRequest, type BytesWriter, readBinaryMessage } from "./sim_frames";

// A channel that records the binary requests as their messages read back, and answers each with
// the next of `replies`.
function channel(replies: { value: unknown; bytes: Uint8Array }[]) {
  const asked: { head: unknown; bytes: Uint8Array }[] = [];
  const sim = {
    requestBinary: async (op: Record<string, unknown>, bytes?: Uint8Array | BytesWriter) => {
      asked.push(readBinaryMessage(binaryRequest(op, bytes).buffer as ArrayBuffer));
      return replies.shift()!;
    },
  } as unknown as SimChannel;
  return { sim, asked };
}

test("a copied text goes as its UTF-16LE units, a lone surrogate as it is, named by their range", async () => {
  const { sim, asked } = channel([{ value: true, bytes: new Uint8Array() }]);
  await expect(copyText(sim, "editor.exe", "h\ud83d")).resolves.toBe(true);
  expect(asked).toEqual([
    {
      head: { op: "copy", app: "editor.exe", formats: { CF_UNICODETEXT: { bytes: [0, 4] } } },
      bytes: new Uint8Array([0x68, 0, 0x3d, 0xd8]),
    },
  ]);
});

test("each paste's bytes are those its range names in the reply", async () => {
  const value = [
    { opened: true, format: 13, bytes: [2, 4] },
    { opened: false, format: 0, bytes: [6, 0] },
  ];
  const { sim, asked } = channel([{ value, bytes: new Uint8Array([9, 9, 0x68, 0, 0, 0]) }]);
  const pastes = await pastesOf(sim, "editor.exe", 3);
  expect(asked).toEqual([{ head: { op: "pastes", app: "editor.exe", from: 3 }, bytes: new Uint8Array() }]);
  expect(pastes).toEqual([
    { opened: true, format: 13, bytes: new Uint8Array([0x68, 0, 0, 0]) },
    { opened: false, format: 0, bytes: new Uint8Array() },
  ]);
});
