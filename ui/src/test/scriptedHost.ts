import { vi } from "vitest";

import { pageInWindow } from "./fakeHost";
import { FakeSocket } from "./fakeSocket";

type Handler = (args: Record<string, unknown>) => unknown;

interface InvokeFrame {
  kind: "invoke";
  id: number;
  cmd: string;
  args: Record<string, unknown>;
}

export interface Call {
  cmd: string;
  args: Record<string, unknown>;
}

export interface Emitted {
  event: string;
  payload: unknown;
}

const EMIT = "plugin:event|emit";

/**
 * A host behind the page's one socket that answers each command by a scripted handler (null when
 * none is scripted): a handler's value resolves the call, what it throws or rejects with rejects
 * it, as the real host's {"message"} objects or plain texts. The page's emits come back to the
 * page itself, as every window receives them, and are recorded in `emitted`.
 */
export class ScriptedHost {
  readonly calls: Call[] = [];
  readonly emitted: Emitted[] = [];
  private readonly handlers = new Map<string, Handler>();
  private socket?: FakeSocket;

  answer(cmd: string, handler: Handler): this {
    this.handlers.set(cmd, handler);
    return this;
  }

  /** Rejects every call of `cmd` with `error`. */
  fail(cmd: string, error: unknown): this {
    return this.answer(cmd, () => Promise.reject(error));
  }

  /** The program's own commands the page invoked, in order, without the page's emits. */
  commands(): string[] {
    return this.calls.map((call) => call.cmd).filter((cmd) => cmd !== EMIT);
  }

  argsOf(cmd: string): Array<Record<string, unknown>> {
    return this.calls.filter((call) => call.cmd === cmd).map((call) => call.args);
  }

  /** Delivers an event from the shell or from another window's page. */
  fire(event: string, payload?: unknown): void {
    this.connected().receive({ kind: "event", event, payload: payload ?? null });
  }

  attach(socket: FakeSocket): void {
    this.socket = socket;
    socket.readyState = 1;
    socket.onSend = (data) => this.handle(JSON.parse(data) as InvokeFrame);
  }

  private connected(): FakeSocket {
    if (!this.socket) throw new Error("the page has not opened its socket yet");
    return this.socket;
  }

  private handle(frame: InvokeFrame) {
    this.calls.push({ cmd: frame.cmd, args: frame.args });
    const handler = this.handlers.get(frame.cmd) ?? (frame.cmd === EMIT ? () => this.echo(frame.args) : () => null);
    void Promise.resolve()
      .then(() => handler(frame.args))
      .then(
        (value) => this.connected().receive({ kind: "resolve", id: frame.id, value: value ?? null }),
        (error: unknown) => this.connected().receive({ kind: "reject", id: frame.id, error }),
      );
  }

  private echo(args: Record<string, unknown>) {
    const emitted = { event: String(args.event), payload: args.payload };
    this.emitted.push(emitted);
    this.fire(emitted.event, emitted.payload);
    return null;
  }
}

/** Puts the page in a window labelled `label`, served by a fresh ScriptedHost. */
export function scriptedPage(label = "main"): ScriptedHost {
  pageInWindow(label);
  const host = new ScriptedHost();
  vi.stubGlobal(
    "WebSocket",
    class extends FakeSocket {
      constructor(url: string) {
        super(url);
        host.attach(this);
      }
    },
  );
  return host;
}

/** Lets every pending answer, event and continuation run (timers excepted). */
export async function settle(): Promise<void> {
  for (let i = 0; i < 50; i++) await Promise.resolve();
}
