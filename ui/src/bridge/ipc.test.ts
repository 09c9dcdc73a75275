import { afterEach, describe, expect, it, vi } from "vitest";

import { FakeSocket } from "../test/fakeSocket";
import { leaveWindow, pageInWindow } from "../test/fakeHost";
import { CONNECTION_CLOSED, IpcConnection, ipcUrl, RECONNECT_DELAY_MS, type IpcEvent } from "./ipc";

function connect() {
  let socket!: FakeSocket;
  const connection = new IpcConnection("ws://127.0.0.1:5000/ipc?label=main", (url) => (socket = new FakeSocket(url)));
  return { connection, socket };
}

describe("IpcConnection", () => {
  it("sends an invoke frame and resolves with the host's value", async () => {
    const { connection, socket } = connect();
    socket.open();
    const answer = connection.invoke("list_items", { limit: 500 });
    expect(socket.frames()).toEqual([{ kind: "invoke", id: 1, cmd: "list_items", args: { limit: 500 } }]);
    socket.receive({ kind: "resolve", id: 1, value: [{ id: "a" }] });
    await expect(answer).resolves.toEqual([{ id: "a" }]);
  });

  it("sends empty args when none are given", () => {
    const { connection, socket } = connect();
    socket.open();
    void connection.invoke("get_paste_mode");
    expect(socket.frames()[0].args).toEqual({});
  });

  it.each([
    ["a plain text", "unknown command: nope"],
    ["an error object", { message: "failed to open store" }],
  ])("rejects with the host's error as it stands: %s", async (_name, error) => {
    const { connection, socket } = connect();
    socket.open();
    const answer = connection.invoke("nope");
    socket.receive({ kind: "reject", id: 1, error });
    await expect(answer).rejects.toEqual(error);
  });

  it("matches answers to calls by id, whatever their order", async () => {
    const { connection, socket } = connect();
    socket.open();
    const first = connection.invoke("a");
    const second = connection.invoke("b");
    expect(socket.frames().map((f) => f.id)).toEqual([1, 2]);
    socket.receive({ kind: "resolve", id: 2, value: "two" });
    socket.receive({ kind: "reject", id: 1, error: "one" });
    await expect(second).resolves.toBe("two");
    await expect(first).rejects.toBe("one");
  });

  it("queues calls made before the socket opens and sends them in order when it does", async () => {
    const { connection, socket } = connect();
    const answer = connection.invoke("first");
    void connection.emit("page-event", { n: 1 });
    expect(socket.sent).toEqual([]);
    socket.open();
    expect(socket.frames().map((f) => f.cmd)).toEqual(["first", "plugin:event|emit"]);
    socket.receive({ kind: "resolve", id: 1, value: null });
    await expect(answer).resolves.toBeNull();
  });

  it("answers each call once: a repeated or unknown id changes nothing", async () => {
    const { connection, socket } = connect();
    socket.open();
    const answer = connection.invoke("a");
    socket.receive({ kind: "resolve", id: 1, value: 1 });
    socket.receive({ kind: "reject", id: 1, error: "late" });
    socket.receive({ kind: "resolve", id: 99, value: 2 });
    await expect(answer).resolves.toBe(1);
  });

  it("rejects an invoke whose args cannot be written as JSON, and sends nothing", async () => {
    const { connection, socket } = connect();
    socket.open();
    await expect(connection.invoke("a", { n: 1n })).rejects.toThrow(TypeError);
    expect(socket.sent).toEqual([]);
  });

  it("emits through the built-in operation with the event and its payload", () => {
    const { connection, socket } = connect();
    socket.open();
    void connection.emit("quorbin:notify", { kind: "copy" });
    void connection.emit("no-payload");
    expect(socket.frames()).toEqual([
      { kind: "invoke", id: 1, cmd: "plugin:event|emit", args: { event: "quorbin:notify", payload: { kind: "copy" } } },
      { kind: "invoke", id: 2, cmd: "plugin:event|emit", args: { event: "no-payload", payload: null } },
    ]);
  });

  it("hands events to the listeners of that event until they unlisten", () => {
    const { connection, socket } = connect();
    socket.open();
    const updates: IpcEvent[] = [];
    const others: IpcEvent[] = [];
    const unlisten = connection.listen("clipboard-updated", (e) => updates.push(e));
    connection.listen("other", (e) => others.push(e));
    socket.receive({ kind: "event", event: "clipboard-updated", payload: { id: "x" } });
    unlisten();
    socket.receive({ kind: "event", event: "clipboard-updated", payload: { id: "y" } });
    expect(updates).toEqual([{ event: "clipboard-updated", payload: { id: "x" } }]);
    expect(others).toEqual([]);
    // Listening asks nothing of the host: the host sends every event to every page.
    expect(socket.sent).toEqual([]);
  });

  it("counts the same handler listened twice as two listeners", () => {
    const { connection, socket } = connect();
    socket.open();
    const handler = vi.fn();
    const first = connection.listen("e", handler);
    connection.listen("e", handler);
    first();
    socket.receive({ kind: "event", event: "e", payload: 1 });
    expect(handler).toHaveBeenCalledTimes(1);
  });

  it("keeps delivering when a handler throws or unlistens another", () => {
    const { connection, socket } = connect();
    socket.open();
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const seen: string[] = [];
    connection.listen("e", () => {
      throw new Error("boom");
    });
    let unlistenLast: () => void = () => {};
    connection.listen("e", () => {
      seen.push("second");
      unlistenLast();
    });
    unlistenLast = connection.listen("e", () => seen.push("third"));
    socket.receive({ kind: "event", event: "e", payload: null });
    socket.receive({ kind: "event", event: "e", payload: null });
    expect(seen).toEqual(["second", "third", "second"]);
    expect(errors).toHaveBeenCalledWith("event handler failed", expect.any(Error));
    errors.mockRestore();
  });

  it("ignores frames it cannot read and goes on", async () => {
    const { connection, socket } = connect();
    socket.open();
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const answer = connection.invoke("a");
    socket.receive("{not json");
    socket.receive({ kind: "mystery", id: 1 });
    socket.receive("null");
    socket.receive({ kind: "resolve", id: 1, value: "ok" });
    await expect(answer).resolves.toBe("ok");
    expect(errors).toHaveBeenCalledTimes(3);
    errors.mockRestore();
  });
});

// The host closes a connection that broke its rules (a frame over the limit); the page goes on
// over a new one.
describe("IpcConnection after its socket closes", () => {
  function reconnecting() {
    const sockets: FakeSocket[] = [];
    const waits: Array<{ run: () => void; ms: number }> = [];
    const connection = new IpcConnection(
      "ws://127.0.0.1:5000/ipc?label=main",
      (url) => {
        const socket = new FakeSocket(url);
        sockets.push(socket);
        return socket;
      },
      (run, ms) => waits.push({ run, ms }),
    );
    return { connection, sockets, waits, current: () => sockets[sockets.length - 1] };
  }

  it("rejects what was pending, sent or queued, and sends none of it again", async () => {
    const { connection, sockets, current } = reconnecting();
    const queued = connection.invoke("queued-before-open");
    sockets[0].open();
    const sent = connection.invoke("sent");
    sockets[0].close();
    await expect(queued).rejects.toBe(CONNECTION_CLOSED);
    await expect(sent).rejects.toBe(CONNECTION_CLOSED);
    expect(sockets).toHaveLength(2);
    expect(current().url).toBe("ws://127.0.0.1:5000/ipc?label=main");
    current().open();
    expect(current().sent).toEqual([]);
    // A late answer on the old socket to a rejected call changes nothing.
    sockets[0].receive({ kind: "resolve", id: 2, value: "late" });
    await expect(sent).rejects.toBe(CONNECTION_CLOSED);
  });

  it("sends later calls over the new socket, with ids that go on counting", async () => {
    const { connection, sockets, current } = reconnecting();
    sockets[0].open();
    void connection.invoke("lost").catch(() => {});
    sockets[0].close();
    const whileConnecting = connection.invoke("while-connecting");
    expect(current().sent).toEqual([]);
    current().open();
    const afterwards = connection.invoke("afterwards");
    expect(current().frames().map((f) => [f.id, f.cmd])).toEqual([
      [2, "while-connecting"],
      [3, "afterwards"],
    ]);
    current().receive({ kind: "resolve", id: 3, value: "b" });
    current().receive({ kind: "resolve", id: 2, value: "a" });
    await expect(whileConnecting).resolves.toBe("a");
    await expect(afterwards).resolves.toBe("b");
  });

  it("hands the new socket's events to the listeners of before, and none from the old one", () => {
    const { connection, sockets, current } = reconnecting();
    sockets[0].open();
    const seen: unknown[] = [];
    connection.listen("clipboard-updated", (e) => seen.push(e.payload));
    sockets[0].receive({ kind: "event", event: "clipboard-updated", payload: 1 });
    sockets[0].close();
    current().open();
    sockets[0].receive({ kind: "event", event: "clipboard-updated", payload: "stale" });
    current().receive({ kind: "event", event: "clipboard-updated", payload: 2 });
    expect(seen).toEqual([1, 2]);
  });

  it("replaces an open socket at once, and waits before each new try while the host cannot be reached", async () => {
    const { connection, sockets, waits, current } = reconnecting();
    sockets[0].open();
    sockets[0].close();
    expect(sockets).toHaveLength(2);
    expect(waits).toEqual([]);
    // The new socket never opens: the next one comes after the wait, and only then.
    const meanwhile = connection.invoke("meanwhile");
    sockets[1].close();
    await expect(meanwhile).rejects.toBe(CONNECTION_CLOSED);
    expect(sockets).toHaveLength(2);
    expect(waits.map((w) => w.ms)).toEqual([RECONNECT_DELAY_MS]);
    const duringTheWait = connection.invoke("during-the-wait");
    waits[0].run();
    expect(sockets).toHaveLength(3);
    current().close();
    expect(waits.map((w) => w.ms)).toEqual([RECONNECT_DELAY_MS, RECONNECT_DELAY_MS]);
    await expect(duringTheWait).rejects.toBe(CONNECTION_CLOSED);
    waits[1].run();
    current().open();
    const atLast = connection.invoke("at-last");
    current().receive({ kind: "resolve", id: 3, value: "ok" });
    await expect(atLast).resolves.toBe("ok");
    // Open again, so a later close replaces the socket at once.
    current().close();
    expect(sockets).toHaveLength(5);
    expect(waits).toHaveLength(2);
  });
});

describe("ipcUrl", () => {
  it("addresses the host's /ipc endpoint with the label as a query parameter", () => {
    expect(ipcUrl("127.0.0.1:5000", "main")).toBe("ws://127.0.0.1:5000/ipc?label=main");
    expect(ipcUrl("127.0.0.1:5000", "a b&c")).toBe("ws://127.0.0.1:5000/ipc?label=a%20b%26c");
  });
});

describe("the page's own connection", () => {
  afterEach(leaveWindow);

  it("opens one socket to the serving host, with the label the host gave the page", async () => {
    const host = pageInWindow("float-0123456789abcdef0123456789abcdef");
    const { invoke, listen, emit } = await import("./ipc");
    const answer = invoke("list_items", { limit: 5 });
    listen("clipboard-updated", () => {});
    void emit("x");
    const socket = host.socket();
    expect(socket.url).toBe(`ws://${window.location.host}/ipc?label=float-0123456789abcdef0123456789abcdef`);
    expect(socket.frames().map((f) => f.cmd)).toEqual(["list_items", "plugin:event|emit"]);
    socket.receive({ kind: "resolve", id: 1, value: [] });
    await expect(answer).resolves.toEqual([]);
  });

  it("opens nothing until the page first uses the bridge", async () => {
    pageInWindow("main");
    await import("./ipc");
    expect(FakeSocket.instances).toHaveLength(0);
  });

  it("refuses to connect when the host told the page no label", async () => {
    pageInWindow("main");
    delete window.__QUORBIN__;
    const { invoke } = await import("./ipc");
    await expect(invoke("list_items")).rejects.toThrow("the host did not tell this page its window label");
    expect(FakeSocket.instances).toHaveLength(0);
  });
});
