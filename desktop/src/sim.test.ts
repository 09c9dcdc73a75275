import { afterEach, beforeEach, expect, test, vi } from "vitest";

import { openSim, RECONNECT_MS } from "./sim";

// A socket that the test opens, answers and drops; it records what the page sent.
class FakeSocket {
  onopen: (() => void) | null = null;
  onmessage: ((message: { data: string }) => void) | null = null;
  onclose: (() => void) | null = null;
  readonly sent: Record<string, unknown>[] = [];
  send(text: string) {
    this.sent.push(JSON.parse(text));
  }
  answer(frame: unknown) {
    this.onmessage?.({ data: JSON.stringify(frame) });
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
