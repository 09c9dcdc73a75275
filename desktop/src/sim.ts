// The /sim channel of the bridge: requests answered in order, and the screen's stream. A
// connection that drops is opened again by itself, and what the page keeps asked for (the
// screen's stream, the waiting mode) is asked for again on the new one.
import type { Screen } from "./screen";
import { binaryRequest, type BytesWriter, readBinaryMessage } from "./sim_frames";

type Reply = { ok: true; value: unknown } | { ok: false; error: string };

interface Waiter {
  // Called as the reply arrives, before any later frame is read, with the bytes of a binary one.
  resolve(value: unknown, bytes: Uint8Array): void;
  reject(error: Error): void;
}

interface Kept {
  op: Record<string, unknown>;
  onReply(value: unknown): void;
}

export interface SimChannel {
  request<T = unknown>(op: Record<string, unknown>): Promise<T>;
  // A request sent as a binary message with `bytes` beside it (see sim_frames.ts); resolves with
  // the reply's value and the bytes that came beside it.
  requestBinary<T = unknown>(op: Record<string, unknown>, bytes?: Uint8Array | BytesWriter): Promise<{ value: T; bytes: Uint8Array }>;
  // A request sent now and again on every new connection; `onReply` gets each of its replies.
  keep<T = unknown>(op: Record<string, unknown>, onReply?: (value: T) => void): Promise<T>;
  // Starts the stream: `onScreen` gets the screen now and whenever it changes.
  watch(onScreen: (screen: Screen) => void): Promise<void>;
}

// How long the page waits before it opens a dropped connection again.
export const RECONNECT_MS = 500;

// Replies come in the order of the requests; they carry no number of their own here, since some
// operations use "id" for what they act on (a tray icon, a menu item).
class Channel implements SimChannel {
  private socket: WebSocket | null = null;
  private open = false;
  private connections = 0;
  private opened: () => void = () => {};
  private readonly waiting: Waiter[] = [];
  private readonly kept: Kept[] = [];
  private onScreen: ((screen: Screen) => void) | null = null;

  constructor(
    private readonly address: string,
    private readonly connect: (address: string) => WebSocket,
  ) {}

  // Resolves once the first connection is open, however many attempts that takes.
  start(): Promise<void> {
    return new Promise((resolve) => {
      this.opened = resolve;
      this.dial();
    });
  }

  request<T>(op: Record<string, unknown>, onReply?: (value: unknown) => void): Promise<T> {
    return this.sent(JSON.stringify(op), (value) => {
      onReply?.(value);
      return value as T;
    });
  }

  requestBinary<T>(op: Record<string, unknown>, bytes?: Uint8Array | BytesWriter): Promise<{ value: T; bytes: Uint8Array }> {
    return this.sent(binaryRequest(op, bytes), (value, replyBytes) => ({ value: value as T, bytes: replyBytes }));
  }

  // Sends `message` and settles with what `settle` makes of its reply.
  private sent<R>(message: string | Uint8Array, settle: (value: unknown, bytes: Uint8Array) => R): Promise<R> {
    return new Promise<R>((resolve, reject) => {
      const socket = this.socket;
      if (!this.open || !socket) return reject(new Error("the simulated desktop's channel is closed"));
      this.waiting.push({ resolve: (value, bytes) => resolve(settle(value, bytes)), reject });
      socket.send(message);
    });
  }

  keep<T>(op: Record<string, unknown>, onReply: (value: T) => void = () => {}): Promise<T> {
    const kept: Kept = { op, onReply: onReply as (value: unknown) => void };
    this.kept.push(kept);
    return this.request<T>(op, kept.onReply);
  }

  async watch(handler: (screen: Screen) => void) {
    this.onScreen = handler;
    await this.keep<Screen>({ op: "watch" }, handler);
  }

  private dial() {
    const socket = this.connect(this.address);
    this.socket = socket;
    socket.binaryType = "arraybuffer";
    socket.onmessage = (message) => this.receive(message.data as string | ArrayBuffer);
    socket.onopen = () => {
      this.open = true;
      // The first connection's requests are the page's own; a later one repeats those kept.
      if (this.connections++ === 0) this.opened();
      else for (const kept of this.kept) this.request(kept.op, kept.onReply).catch(() => {});
    };
    socket.onclose = () => this.dropped();
  }

  private dropped() {
    this.open = false;
    for (const waiter of this.waiting.splice(0)) waiter.reject(new Error("the simulated desktop's channel closed"));
    setTimeout(() => this.dial(), RECONNECT_MS);
  }

  private receive(data: string | ArrayBuffer) {
    const { head, bytes } = typeof data === "string" ? { head: JSON.parse(data) as unknown, bytes: new Uint8Array() } : readBinaryMessage(data);
    const event = head as { event?: string; value?: unknown };
    if (event.event === "screen") {
      this.onScreen?.(event.value as Screen);
      return;
    }
    const reply = head as Reply;
    const waiter = this.waiting.shift();
    if (reply.ok) waiter?.resolve(reply.value, bytes);
    else waiter?.reject(new Error(reply.error));
  }
}

export async function openSim(
  address = `ws://${location.host}/sim`,
  connect: (address: string) => WebSocket = (at) => new WebSocket(at),
): Promise<SimChannel> {
  const channel = new Channel(address, connect);
  await channel.start();
  return channel;
}
