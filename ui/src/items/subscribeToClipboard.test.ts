import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { summary } from "../test/items";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";

const A = "00000000-0000-4000-8000-00000000000a";
const B = "00000000-0000-4000-8000-00000000000b";
const NEW = "00000000-0000-4000-8000-0000000000ff";

let host: ScriptedHost;
let oscillators = 0;

// Counts the tones that reach the audio graph.
class CountingAudioContext {
  state = "running";
  currentTime = 0;
  destination = {};
  createGain() {
    return { gain: this.param(), connect: () => {} };
  }
  createOscillator() {
    oscillators++;
    return { frequency: this.param(), type: "", connect: () => {}, start: () => {}, stop: () => {} };
  }
  private param() {
    return { setValueAtTime() {}, linearRampToValueAtTime() {}, exponentialRampToValueAtTime() {} };
  }
}

async function load() {
  const { useItemsStore } = await import("./itemsStore");
  const { subscribeToClipboard } = await import("./subscribeToClipboard");
  return { store: useItemsStore, subscribeToClipboard };
}

beforeEach(() => {
  oscillators = 0;
  localStorage.setItem("quorbin.sound", "1");
  host = scriptedPage("main");
  vi.stubGlobal("AudioContext", CountingAudioContext);
  host.answer("list_items", () => [summary({ id: A, textPreview: "first listed" }), summary({ id: B })]);
  host.answer("list_trash", () => []);
  host.answer("trash_count", () => 0);
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

async function deliver(event: string, payload?: unknown) {
  host.fire(event, payload);
  await settle();
}

const toasts = () => host.emitted.filter((e) => e.event === "quorbin:notify").map((e) => e.payload);

describe("clipboard-updated", () => {
  it("without inserted reloads the history, the trash and the count, with no sound and no toast", async () => {
    const { subscribeToClipboard } = await load();
    await subscribeToClipboard({ primary: true });
    await deliver("clipboard-updated", { inserted: false });
    expect(host.commands()).toEqual(["list_items", "trash_count", "list_trash", "trash_count"]);
    expect(oscillators).toBe(0);
    expect(toasts()).toEqual([]);
  });

  it("without payload counts as inserted without id: the primary window sounds and reloads, no toast", async () => {
    const { subscribeToClipboard } = await load();
    await subscribeToClipboard({ primary: true });
    await deliver("clipboard-updated");
    expect(oscillators).toBeGreaterThan(0);
    expect(host.commands()).toEqual(["list_items", "trash_count", "list_trash", "trash_count"]);
    expect(toasts()).toEqual([]);
  });

  it("with a new id puts its summary first; the primary window sounds and sends the toast", async () => {
    host.answer("get_summary_by_id", ({ id }) => summary({ id: String(id), textPreview: "copied text" }));
    const { store, subscribeToClipboard } = await load();
    await store.getState().refresh();
    await subscribeToClipboard({ primary: true });
    host.calls.length = 0;
    await deliver("clipboard-updated", { inserted: true, id: NEW });
    expect(store.getState().items.map((item) => item.id)).toEqual([NEW, A, B]);
    expect(host.commands()).toEqual(["get_summary_by_id", "show_notifications_window"]);
    expect(oscillators).toBeGreaterThan(0);
    expect(toasts()).toEqual([{ kind: "copy", title: "Copied", subtitle: "copied text" }]);
  });

  it("titles the toast in the window's language", async () => {
    localStorage.setItem("quorbin.lang", "ru");
    host.answer("get_summary_by_id", ({ id }) => summary({ id: String(id), textPreview: "x" }));
    const { subscribeToClipboard } = await load();
    await subscribeToClipboard({ primary: true });
    await deliver("clipboard-updated", { inserted: true, id: NEW });
    expect(toasts()).toEqual([{ kind: "copy", title: "Скопировано", subtitle: "x" }]);
  });

  it("reloads when the new item's summary cannot be had and takes the subtitle from the first listed item", async () => {
    host.fail("get_summary_by_id", { message: "database is locked" });
    const { subscribeToClipboard } = await load();
    await subscribeToClipboard({ primary: true });
    await deliver("clipboard-updated", { inserted: true, id: NEW });
    expect(host.commands().slice(0, 2)).toEqual(["get_summary_by_id", "list_items"]);
    expect(toasts()).toEqual([{ kind: "copy", title: "Copied", subtitle: "first listed" }]);
  });

  it("updates a secondary window's list without sound or toast", async () => {
    host.answer("get_summary_by_id", ({ id }) => summary({ id: String(id) }));
    const { store, subscribeToClipboard } = await load();
    await subscribeToClipboard();
    await deliver("clipboard-updated", { inserted: true, id: NEW });
    expect(store.getState().items.map((item) => item.id)).toEqual([NEW]);
    expect(oscillators).toBe(0);
    expect(toasts()).toEqual([]);
  });

  it("with toasts off still sounds for a capture", async () => {
    localStorage.setItem("quorbin.notifications", "0");
    host.answer("get_summary_by_id", ({ id }) => summary({ id: String(id) }));
    const { subscribeToClipboard } = await load();
    await subscribeToClipboard({ primary: true });
    await deliver("clipboard-updated", { inserted: true, id: NEW });
    expect(oscillators).toBeGreaterThan(0);
    expect(toasts()).toEqual([]);
    expect(host.commands()).toEqual(["get_summary_by_id"]);
  });
});

describe("link-preview-updated", () => {
  it("replaces the item in place", async () => {
    host.answer("get_summary_by_id", ({ id }) => summary({ id: String(id), textPreview: "with preview" }));
    const { store, subscribeToClipboard } = await load();
    await store.getState().refresh();
    await subscribeToClipboard();
    host.calls.length = 0;
    await deliver("link-preview-updated", { id: B });
    expect(store.getState().items.map((item) => item.textPreview)).toEqual(["first listed", "with preview"]);
    expect(host.commands()).toEqual(["get_summary_by_id"]);
  });

  it("changes nothing for an item that is not listed", async () => {
    host.answer("get_summary_by_id", ({ id }) => summary({ id: String(id) }));
    const { store, subscribeToClipboard } = await load();
    await store.getState().refresh();
    await subscribeToClipboard();
    await settle();
    const before = store.getState();
    await deliver("link-preview-updated", { id: NEW });
    expect(store.getState()).toBe(before);
  });

  it.each([
    ["an item that is gone", { id: NEW }],
    ["no id", {}],
  ])("reloads the history for %s", async (_case, payload) => {
    host.answer("get_summary_by_id", () => null);
    const { subscribeToClipboard } = await load();
    await subscribeToClipboard();
    await deliver("link-preview-updated", payload);
    expect(host.commands()).toContain("list_items");
  });
});

describe("subscribeToClipboard", () => {
  it("attaches each listener once however many views subscribe, and detaches with the last", async () => {
    const { subscribeToClipboard } = await load();
    const first = await subscribeToClipboard({ primary: true });
    const second = await subscribeToClipboard();
    await deliver("clipboard-updated", { inserted: false });
    expect(host.commands().filter((cmd) => cmd === "list_items")).toHaveLength(1);
    first();
    await deliver("clipboard-updated", { inserted: false });
    expect(host.commands().filter((cmd) => cmd === "list_items")).toHaveLength(2);
    second();
    await deliver("clipboard-updated", { inserted: false });
    expect(host.commands().filter((cmd) => cmd === "list_items")).toHaveLength(2);
  });

  it("ends with one listener after a quick unsubscribe and subscribe", async () => {
    const { subscribeToClipboard } = await load();
    (await subscribeToClipboard())();
    await subscribeToClipboard();
    await deliver("link-preview-updated", {});
    expect(host.commands().filter((cmd) => cmd === "list_items")).toHaveLength(1);
  });

  it("does nothing more when unsubscribed more often than subscribed", async () => {
    const { subscribeToClipboard } = await load();
    const unsubscribe = await subscribeToClipboard();
    unsubscribe();
    unsubscribe();
    await subscribeToClipboard();
    await deliver("link-preview-updated", {});
    expect(host.commands().filter((cmd) => cmd === "list_items")).toHaveLength(1);
  });

  it("stops being primary when the last subscriber leaves", async () => {
    host.answer("get_summary_by_id", ({ id }) => summary({ id: String(id) }));
    const { subscribeToClipboard } = await load();
    (await subscribeToClipboard({ primary: true }))();
    await subscribeToClipboard();
    await deliver("clipboard-updated", { inserted: true, id: NEW });
    expect(oscillators).toBe(0);
    expect(toasts()).toEqual([]);
  });

  it("fails when a listener cannot be attached, and a later subscription attaches again", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const label = window.__QUORBIN__;
    delete window.__QUORBIN__;
    const { subscribeToClipboard } = await load();
    await expect(subscribeToClipboard()).rejects.toThrow("did not tell this page its window label");
    window.__QUORBIN__ = label;
    const unsubscribe = await subscribeToClipboard();
    await deliver("link-preview-updated", {});
    expect(host.commands()).toEqual(["list_items", "trash_count"]);
    // One subscriber only: its leaving detaches.
    unsubscribe();
    await deliver("link-preview-updated", {});
    expect(host.commands()).toEqual(["list_items", "trash_count"]);
  });
});
