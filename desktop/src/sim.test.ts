import { afterEach, beforeEach, expect, test, vi } from "vitest";

import { openSim, RECONNECT_MS } from "./sim";
import { binaryRequest, readBinaryMessage } from "./sim_frames";

// A socket that the test opens, answers and drops; it records what the page sent, a binary
// message as its head and bytes.
class FakeSocket {
  binaryType = "blob";
  onopen: (() => void) | null = null;
  onmessage: ((message: { data: string | ArrayBuffer }) => void) | null = null;
  onclose: (() => void) | null = null;
  readonly sent: unknown[] = [];
  send(message: string | Uint8Array) {
    if (typeof message === "string") this.sent.push(JSON.parse(message));
    else this.sent.push(readBinaryMessage(message.slice().buffer as ArrayBuffer));
  }
  answer(frame: unknown) {
    this.onmessage?.({ data: JSON.stringify(frame) });
  }
  answerBinary(head: unknown, bytes: Uint8Array) {
    this.onmessage?.({ data: binaryRequest(head as Record<string, unknown>, bytes).buffer as ArrayBuffer });
  }
}

let sockets: FakeSocket[];
const connect = () => {
  const socket = new FakeSocket();
  sockets.push(socket);
  return socket as unknown as WebSocket;
};

beforeEach(() => {
  sockets = [];
  vi.useFakeTimers();
});
afterEach(() => vi.useRealTimers());

async function opened() {
  const channel = openSim("ws://test/sim", connect);
  sockets[0].onopen?.();
  return channel;
}

test("replies settle the requests in the order they were sent", async () => {
  const sim = await opened();
  const first = sim.request({ op: "foreground" });
  const second = sim.request({ op: "fly" });
  sockets[0].answer({ ok: true, value: 7 });
  sockets[0].answer({ ok: false, error: "unknown op fly" });
  await expect(first).resolves.toBe(7);
  await expect(second).rejects.toThrow("unknown op fly");
});

test("a binary request is answered in its turn among the text ones, its bytes beside its value", async () => {
  const sim = await opened();
  expect(sockets[0].binaryType).toBe("arraybuffer");
  const before = sim.request({ op: "foreground" });
  const pastes = sim.requestBinary({ op: "pastes", app: "a.exe" });
  const copy = sim.requestBinary({ op: "copy" }, new Uint8Array([104, 0]));
  const after = sim.request({ op: "apps" });
  expect(sockets[0].sent).toEqual([
    { op: "foreground" },
    { head: { op: "pastes", app: "a.exe" }, bytes: new Uint8Array() },
    { head: { op: "copy" }, bytes: new Uint8Array([104, 0]) },
    { op: "apps" },
  ]);
  sockets[0].answer({ ok: true, value: 1 });
  sockets[0].answerBinary({ ok: true, value: [{ bytes: [0, 2] }] }, new Uint8Array([104, 0]));
  sockets[0].answerBinary({ ok: false, error: "copy: the bytes [0, 4] are beyond the message's 2 bytes" }, new Uint8Array());
  sockets[0].answer({ ok: true, value: [] });
  await expect(before).resolves.toBe(1);
  await expect(pastes).resolves.toEqual({ value: [{ bytes: [0, 2] }], bytes: new Uint8Array([104, 0]) });
  await expect(copy).rejects.toThrow("beyond the message's 2 bytes");
  await expect(after).resolves.toEqual([]);
});

test("a dropped connection fails what waits, opens again and asks again for what the page keeps", async () => {
  const sim = await opened();
  const kept = sim.keep({ op: "wait_for_user", on: true });
  const screens: unknown[] = [];
  const watching = sim.watch((screen) => screens.push(screen));
  sockets[0].answer({ ok: true, value: null });
  sockets[0].answer({ ok: true, value: { n: 1 } });
  await kept;
  await watching;
  const lost = sim.request({ op: "apps" });
  sockets[0].onclose?.();
  await expect(lost).rejects.toThrow("closed");
  await expect(sim.request({ op: "apps" })).rejects.toThrow("closed");

  vi.advanceTimersByTime(RECONNECT_MS - 1);
  expect(sockets).toHaveLength(1);
  vi.advanceTimersByTime(1);
  expect(sockets).toHaveLength(2);
  sockets[1].onopen?.();
  expect(sockets[1].sent).toEqual([{ op: "wait_for_user", on: true }, { op: "watch" }]);
  sockets[1].answer({ ok: true, value: null });
  sockets[1].answer({ ok: true, value: { n: 2 } });
  sockets[1].answer({ event: "screen", value: { n: 3 } });
  await vi.waitFor(() => expect(screens).toEqual([{ n: 1 }, { n: 2 }, { n: 3 }]));
  const after = sim.request({ op: "foreground" });
  sockets[1].answer({ ok: true, value: 5 });
  await expect(after).resolves.toBe(5);
});

test("a first connection that fails is tried again until one opens", async () => {
  let ready = false;
  const channel = openSim("ws://test/sim", connect).then(() => (ready = true));
  sockets[0].onclose?.();
  vi.advanceTimersByTime(RECONNECT_MS);
  expect(ready).toBe(false);
  sockets[1].onopen?.();
  await channel;
  expect(ready).toBe(true);
});
