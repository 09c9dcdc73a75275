// The /sim channel of the bridge: requests answered in order, and the screen's stream.
import type { Screen } from "./screen";

type Reply = { ok: true; value: unknown } | { ok: false; error: string };

export interface SimChannel {
  request<T = unknown>(op: Record<string, unknown>): Promise<T>;
  // Starts the stream: `onScreen` gets the screen now and whenever it changes.
  watch(onScreen: (screen: Screen) => void): Promise<void>;
}

// Replies come in the order of the requests; they carry no number of their own here, since some
// operations use "id" for what they act on (a tray icon, a menu item).
export function openSim(): Promise<SimChannel> {
  const socket = new WebSocket(`ws://${location.host}/sim`);
  const waiting: { resolve(value: unknown): void; reject(error: Error): void }[] = [];
  let onScreen: ((screen: Screen) => void) | null = null;
  socket.onmessage = (message) => {
    const frame = JSON.parse(message.data as string);
    if (frame.event === "screen") {
      onScreen?.(frame.value as Screen);
      return;
    }
    const reply = frame as Reply;
    const waiter = waiting.shift();
    if (reply.ok) waiter?.resolve(reply.value);
    else waiter?.reject(new Error(reply.error));
  };
  const channel: SimChannel = {
    request<T>(op: Record<string, unknown>) {
      return new Promise<T>((resolve, reject) => {
        waiting.push({ resolve: resolve as (value: unknown) => void, reject });
        socket.send(JSON.stringify(op));
      });
    },
    async watch(handler) {
      onScreen = handler;
      handler(await channel.request<Screen>({ op: "watch" }));
    },
  };
  return new Promise((resolve, reject) => {
    socket.onopen = () => resolve(channel);
    socket.onerror = () => reject(new Error("the simulated desktop's channel did not open"));
  });
}
