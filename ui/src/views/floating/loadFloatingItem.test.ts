import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { ItemSummary } from "../../items/types";
import { leaveWindow } from "../../test/fakeHost";
import { summary } from "../../test/items";
import { scriptedPage, settle, type ScriptedHost } from "../../test/scriptedHost";

const ID = "00000000-0000-4000-8000-00000000000a";
const OTHER = "00000000-0000-4000-8000-00000000000b";

let host: ScriptedHost;

interface Seen {
  found: ItemSummary[];
  text: string[];
  image: string[];
}

async function load(id = ID, current: () => boolean = () => true) {
  const { loadFloatingItem } = await import("./loadFloatingItem");
  const seen: Seen = { found: [], text: [], image: [] };
  const outcome = loadFloatingItem(
    id,
    { found: (item) => seen.found.push(item), text: (text) => seen.text.push(text), image: (url) => seen.image.push(url) },
    current,
  );
  return { seen, outcome };
}

const listCalls = () => host.commands().filter((cmd) => cmd === "list_items").length;

beforeEach(() => {
  vi.useFakeTimers();
  host = scriptedPage("float-a");
});

afterEach(() => {
  vi.useRealTimers();
  leaveWindow();
});

describe("loading a floating card's item", () => {
  it("finds the item among the newest 5000 and loads its text", async () => {
    host.answer("list_items", () => [summary({ id: OTHER }), summary({ id: ID, textPreview: "hi" })]);
    host.answer("get_text", () => "hi there");
    const { seen, outcome } = await load();
    await expect(outcome).resolves.toEqual({ kind: "loaded" });
    expect(host.calls).toEqual([
      { cmd: "list_items", args: { limit: 5000 } },
      { cmd: "get_text", args: { id: ID } },
    ]);
    expect(seen.found.map((item) => item.id)).toEqual([ID]);
    expect(seen.text).toEqual(["hi there"]);
  });

  it.each([
    { contentType: "html", textPreview: "Bold", text: "Bold" },
    { contentType: "richText", textPreview: null, text: "" },
  ] as const)("shows a $contentType item's preview and never loads its markup", async ({ contentType, textPreview, text }) => {
    host.answer("list_items", () => [summary({ id: ID, contentType, textPreview })]);
    const { seen, outcome } = await load();
    await expect(outcome).resolves.toEqual({ kind: "loaded" });
    expect(host.commands()).toEqual(["list_items"]);
    expect(seen.text).toEqual([text]);
  });

  it("turns a null text into an empty one", async () => {
    host.answer("list_items", () => [summary({ id: ID })]);
    host.answer("get_text", () => null);
    const { seen, outcome } = await load();
    await outcome;
    expect(seen.text).toEqual([""]);
  });

  it("loads an image item's thumbnail, and keeps waiting for one that is null", async () => {
    host.answer("list_items", () => [summary({ id: ID, contentType: "image", thumbnailPath: "t.webp" })]);
    host.answer("get_thumbnail", () => "UklGRg==");
    const first = await load();
    await first.outcome;
    expect(first.seen.image).toEqual(["data:image/webp;base64,UklGRg=="]);
    host.answer("get_thumbnail", () => null);
    const second = await load();
    await expect(second.outcome).resolves.toEqual({ kind: "loaded" });
    expect(second.seen.image).toEqual([]);
  });

  it("reports a missing item at once, without retrying", async () => {
    host.answer("list_items", () => [summary({ id: OTHER })]);
    const { seen, outcome } = await load();
    await expect(outcome).resolves.toEqual({ kind: "notFound" });
    await vi.advanceTimersByTimeAsync(10_000);
    expect(listCalls()).toBe(1);
    expect(seen.found).toEqual([]);
  });

  it("retries a failed attempt after 80 ms doubling, and succeeds when a later attempt does", async () => {
    let failures = 3;
    host.answer("list_items", () => (failures-- > 0 ? Promise.reject({ message: "database is locked" }) : [summary({ id: ID })]));
    host.answer("get_text", () => "back");
    const { seen, outcome } = await load();
    await settle();
    expect(listCalls()).toBe(1);
    await vi.advanceTimersByTimeAsync(79);
    expect(listCalls()).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(listCalls()).toBe(2);
    await vi.advanceTimersByTimeAsync(159);
    expect(listCalls()).toBe(2);
    await vi.advanceTimersByTimeAsync(1);
    expect(listCalls()).toBe(3);
    await vi.advanceTimersByTimeAsync(320);
    expect(listCalls()).toBe(4);
    await expect(outcome).resolves.toEqual({ kind: "loaded" });
    expect(seen.text).toEqual(["back"]);
  });

  it("gives up after six attempts and about 5 s, with the last failure", async () => {
    let n = 0;
    host.answer("list_items", () => Promise.reject({ message: `locked ${++n}` }));
    const { outcome } = await load();
    let ended = false;
    void outcome.then(() => (ended = true));
    // 80 + 160 + 320 + 640 + 1280 + 2560 ms: the wait follows the sixth failure too.
    await vi.advanceTimersByTimeAsync(5039);
    expect(listCalls()).toBe(6);
    expect(ended).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await expect(outcome).resolves.toEqual({ kind: "failed", failure: { message: "locked 6" } });
    expect(listCalls()).toBe(6);
  });

  it("retries when a later call of the attempt fails, after the item was found", async () => {
    host.answer("list_items", () => [summary({ id: ID, contentType: "image", thumbnailPath: "t.webp" })]);
    host.fail("get_thumbnail", "thumbnail file unreadable");
    const { seen, outcome } = await load();
    await vi.advanceTimersByTimeAsync(5040);
    await expect(outcome).resolves.toEqual({ kind: "failed", failure: "thumbnail file unreadable" });
    expect(seen.found).toHaveLength(6);
    expect(host.commands().filter((cmd) => cmd === "get_thumbnail")).toHaveLength(6);
  });

  it("stops when it is no longer wanted: no further attempt and nothing more in the sink", async () => {
    let wanted = true;
    host.fail("list_items", "not ready");
    const { seen, outcome } = await load(ID, () => wanted);
    await settle();
    wanted = false;
    host.answer("list_items", () => [summary({ id: ID })]);
    await vi.advanceTimersByTimeAsync(80);
    await expect(outcome).resolves.toEqual({ kind: "cancelled" });
    expect(listCalls()).toBe(1);
    expect(seen.found).toEqual([]);
  });

  it("drops an answer that arrives after it was cancelled", async () => {
    let wanted = true;
    let answer: (items: ItemSummary[]) => void = () => {};
    host.answer("list_items", () => new Promise<ItemSummary[]>((resolve) => (answer = resolve)));
    const { seen, outcome } = await load(ID, () => wanted);
    await settle();
    wanted = false;
    answer([summary({ id: ID })]);
    await expect(outcome).resolves.toEqual({ kind: "cancelled" });
    expect(seen.found).toEqual([]);
    expect(host.commands()).toEqual(["list_items"]);
  });
});
