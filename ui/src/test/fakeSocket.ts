import type { IpcSocket } from "../bridge/ipc";

type Listener = (message: { data: unknown }) => void;

// A WebSocket stand-in that the test opens, feeds and closes by hand.
export class FakeSocket implements IpcSocket {
  static instances: FakeSocket[] = [];

  readyState = 0;
  readonly sent: string[] = [];
  // Called with each frame the page sends, after it was recorded.
  onSend?: (data: string) => void;
  private readonly listeners = new Map<string, Listener[]>();

  constructor(readonly url: string) {
    FakeSocket.instances.push(this);
  }

  send(data: string): void {
    if (this.readyState !== 1) throw new Error("send on a socket that is not open");
    this.sent.push(data);
    this.onSend?.(data);
  }

  addEventListener(type: string, listener: Listener): void {
    this.listeners.set(type, [...(this.listeners.get(type) ?? []), listener]);
  }

  open(): void {
    this.readyState = 1;
    this.fire("open", { data: undefined });
  }

  // Delivers one frame from the host: an object is sent as its JSON text, a string as it is.
  receive(frame: object | string): void {
    this.fire("message", { data: typeof frame === "string" ? frame : JSON.stringify(frame) });
  }

  close(): void {
    this.readyState = 3;
    this.fire("close", { data: undefined });
  }

  frames(): Array<Record<string, unknown>> {
    return this.sent.map((text) => JSON.parse(text) as Record<string, unknown>);
  }

  private fire(type: string, message: { data: unknown }) {
    for (const listener of this.listeners.get(type) ?? []) listener(message);
  }
}
