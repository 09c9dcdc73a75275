// The page side of the IPC bridge: one WebSocket per page to the host, carrying invokes (answered
// by a resolve or a reject with the same id), the host's events, and the page's own emits.

/** What a failed invoke rejects with, as the host sent it: a plain text or `{ message }`. */
export type IpcError = string | { message: string };

export interface IpcEvent<T = unknown> {
  event: string;
  payload: T;
}

export type EventHandler<T = unknown> = (event: IpcEvent<T>) => void;
export type Unlisten = () => void;

/** The part of a WebSocket that the bridge uses. */
export interface IpcSocket {
  readonly readyState: number;
  send(data: string): void;
  addEventListener(type: "open" | "close", listener: () => void): void;
  addEventListener(type: "message", listener: (message: { data: unknown }) => void): void;
}

export type SocketFactory = (url: string) => IpcSocket;

/** The rejection of every invoke that is pending when the socket closes. */
export const CONNECTION_CLOSED = "IPC connection closed";

/** How long the bridge waits before it tries again after a socket that closed without opening. */
export const RECONNECT_DELAY_MS = 1000;

export type Schedule = (run: () => void, ms: number) => void;

const OPEN = 1;

interface Pending {
  resolve: (value: unknown) => void;
  reject: (error: unknown) => void;
}

type HostFrame =
  | { kind: "resolve"; id: number; value?: unknown }
  | { kind: "reject"; id: number; error?: unknown }
  | { kind: "event"; event: string; payload?: unknown };

export function ipcUrl(host: string, label: string): string {
  return `ws://${host}/ipc?label=${encodeURIComponent(label)}`;
}

// A closed socket is replaced by a new one: the host fails a connection over a frame too large,
// and the page goes on. What was pending on the old socket is rejected, never sent again, since
// the host may have run it; the listeners stay, as the host sends every event to every page.
export class IpcConnection {
  private socket!: IpcSocket;
  private opened = false;
  private nextId = 1;
  private readonly pending = new Map<number, Pending>();
  // Frames written before the socket opened, sent in order once it does.
  private queued: string[] = [];
  private readonly listeners = new Map<string, Set<EventHandler>>();

  constructor(
    private readonly url: string,
    private readonly openSocket: SocketFactory,
    private readonly schedule: Schedule = (run, ms) => void setTimeout(run, ms),
  ) {
    this.connect();
  }

  invoke<T = unknown>(cmd: string, args: object = {}): Promise<T> {
    const id = this.nextId++;
    return new Promise<T>((resolve, reject) => {
      const frame = JSON.stringify({ kind: "invoke", id, cmd, args });
      this.pending.set(id, { resolve: resolve as (value: unknown) => void, reject });
      this.write(frame);
    });
  }

  listen<T = unknown>(event: string, handler: EventHandler<T>): Unlisten {
    let handlers = this.listeners.get(event);
    if (!handlers) {
      handlers = new Set();
      this.listeners.set(event, handlers);
    }
    // A wrapper per call, so listening twice with one function needs two unlistens.
    const entry: EventHandler = (e) => handler(e as IpcEvent<T>);
    handlers.add(entry);
    return () => {
      handlers.delete(entry);
      if (handlers.size === 0 && this.listeners.get(event) === handlers) this.listeners.delete(event);
    };
  }

  /** Sends an event to every page, this one included. */
  emit(event: string, payload?: unknown): Promise<void> {
    return this.invoke<void>("plugin:event|emit", { event, payload: payload ?? null });
  }

  private write(frame: string) {
    if (this.socket.readyState === OPEN) this.socket.send(frame);
    else this.queued.push(frame);
  }

  private flush() {
    const frames = this.queued;
    this.queued = [];
    for (const frame of frames) this.socket.send(frame);
  }

  private receive(data: unknown) {
    let frame: HostFrame;
    try {
      frame = JSON.parse(String(data)) as HostFrame;
    } catch (error) {
      console.error("ipc frame unreadable", error);
      return;
    }
    switch (frame?.kind) {
      case "resolve":
      case "reject": {
        const call = this.pending.get(frame.id);
        if (!call) return;
        this.pending.delete(frame.id);
        if (frame.kind === "resolve") call.resolve(frame.value);
        else call.reject(frame.error);
        return;
      }
      case "event":
        this.dispatch({ event: frame.event, payload: frame.payload });
        return;
      default:
        console.error("ipc frame unknown", data);
    }
  }

  private dispatch(event: IpcEvent) {
    const handlers = this.listeners.get(event.event);
    if (!handlers) return;
    // A copy: a handler may unlisten itself or others while the event is delivered.
    for (const handler of [...handlers]) {
      try {
        handler(event);
      } catch (error) {
        console.error("event handler failed", error);
      }
    }
  }

  private connect() {
    const socket = this.openSocket(this.url);
    this.socket = socket;
    this.opened = false;
    // Each handler acts only while its socket is the current one.
    socket.addEventListener("open", () => {
      if (this.socket !== socket) return;
      this.opened = true;
      this.flush();
    });
    socket.addEventListener("message", (message) => {
      if (this.socket === socket) this.receive(message.data);
    });
    socket.addEventListener("close", () => {
      if (this.socket === socket) this.lost();
    });
  }

  private lost() {
    // A socket that never opened found no host: the next try waits, so that a host that is gone
    // is not asked in a tight loop. One that was open is replaced at once.
    const reachedHost = this.opened;
    this.opened = false;
    this.queued = [];
    const calls = [...this.pending.values()];
    this.pending.clear();
    for (const call of calls) call.reject(CONNECTION_CLOSED);
    if (reachedHost) this.connect();
    else this.schedule(() => this.connect(), RECONNECT_DELAY_MS);
  }
}

declare global {
  interface Window {
    // Set by the host ahead of the page's own scripts.
    __QUORBIN__?: { label?: string };
  }
}

/** This page's window label, as the host told it. */
export function ownLabel(): string {
  const label = window.__QUORBIN__?.label;
  if (typeof label !== "string" || label === "") throw new Error("the host did not tell this page its window label");
  return label;
}

let shared: IpcConnection | undefined;

// Opened on first use, to the host that served the page.
function connection(): IpcConnection {
  shared ??= new IpcConnection(ipcUrl(window.location.host, ownLabel()), (url) => new WebSocket(url));
  return shared;
}

export async function invoke<T = unknown>(cmd: string, args: object = {}): Promise<T> {
  return connection().invoke<T>(cmd, args);
}

export function listen<T = unknown>(event: string, handler: EventHandler<T>): Unlisten {
  return connection().listen(event, handler);
}

export async function emit(event: string, payload?: unknown): Promise<void> {
  return connection().emit(event, payload);
}
