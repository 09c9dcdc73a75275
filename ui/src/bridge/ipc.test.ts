import { afterEach, describe, expect, it, vi } from "vitest";

import { FakeSocket } from "../test/fakeSocket";
import { leaveWindow, pageInWindow } from "../test/fakeHost";
import { CONNECTION_CLOSED, IpcConnection, ipcUrl, type IpcEvent } from "./ipc";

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

  it("rejects pending calls when the socket closes, and every later call", async () => {
    const { connection, socket } = connect();
    const queued = connection.invoke("never-sent");
    socket.open();
    const sent = connection.invoke("sent");
    socket.close();
    await expect(queued).rejects.toBe(CONNECTION_CLOSED);
    await expect(sent).rejects.toBe(CONNECTION_CLOSED);
    await expect(connection.invoke("after")).rejects.toBe(CONNECTION_CLOSED);
    expect(socket.frames().map((f) => f.cmd)).toEqual(["never-sent", "sent"]);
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
