import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../../../test/fakeHost";
import { summary } from "../../../test/items";
import { reactRootPerTest } from "../../../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../../../test/scriptedHost";
import type { ItemSummary } from "../../../items/types";

const view = reactRootPerTest();
let host: ScriptedHost;

// The first import transforms the card and all its bodies; later ones only evaluate them.
beforeAll(() => import("./ItemCard"), 60_000);

beforeEach(() => {
  host = scriptedPage("main");
});

afterEach(() => {
  vi.useRealTimers();
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

async function draw(item: ItemSummary, props: Record<string, unknown> = {}) {
  const { ItemCard } = await import("./ItemCard");
  const callbacks = {
    onCopy: vi.fn(async () => {}),
    onPinToggle: vi.fn(async () => {}),
    onDelete: vi.fn(async () => {}),
    onOpenFile: vi.fn(async () => {}),
    onRevealInFolder: vi.fn(async () => {}),
    onCopyPath: vi.fn(async () => {}),
    onCopyFile: vi.fn(async () => {}),
    onPinToDesktop: vi.fn(),
  };
  view.render(<ItemCard item={item} index={0} selected={false} onSelect={vi.fn()} onContextMenu={vi.fn()} {...callbacks} {...props} />);
  await act(settle);
  return callbacks;
}

const buttons = () => [...view.host.querySelectorAll<HTMLButtonElement>("[data-button]")].map((button) => button.dataset.button);
const card = () => view.host.querySelector<HTMLElement>("[data-idx]")!;
const preview = { title: null, description: null, imagePath: null, siteName: null, fetchedAt: null, failed: false };

// Each test loads the card's modules afresh, which takes a while on a busy machine.
describe("ItemCard", { timeout: 20_000 }, () => {
  it("shows a dash for a missing source app and the size", async () => {
    await draw(summary({ textPreview: "hello", byteSize: 1536 }));
    expect(view.host.querySelector("footer")!.textContent).toBe("—1.5 KB");
  });

  it.each([
    ["a text item", summary({ textPreview: "x" }), false, ["copy", "pin-desktop", "pin", "delete"]],
    ["a text item in the trash", summary({ textPreview: "x" }), true, ["copy", "restore", "delete"]],
    ["an account", summary({ contentType: "credential" }), false, ["pin", "delete"]],
    ["a payment card in the trash", summary({ contentType: "card" }), true, ["restore", "delete"]],
    ["a file item", summary({ contentType: "fileUrl", textPreview: "a.txt" }), false, ["open-file", "show-in-folder", "copy-path", "copy-file", "pin", "delete"]],
    ["a file item in the trash", summary({ contentType: "fileUrl", textPreview: "a.txt" }), true, ["copy", "restore", "delete"]],
  ])("gives %s its buttons", async (_case, item, isTrash, expected) => {
    await draw(item, { isTrash });
    expect(buttons()).toEqual(expected);
    const last = view.host.querySelector('[data-button="delete"]')!;
    expect(last.getAttribute("aria-label")).toBe(isTrash ? "Delete permanently" : "Delete");
  });

  it("wires a file card's buttons to their callbacks and passes the click to pin to desktop", async () => {
    const file = await draw(summary({ contentType: "fileUrl", textPreview: "a.txt" }));
    for (const name of ["open-file", "copy-path"]) await act(async () => view.host.querySelector<HTMLElement>(`[data-button="${name}"]`)!.click());
    expect([file.onOpenFile, file.onCopyPath].map((callback) => callback.mock.calls.length)).toEqual([1, 1]);
    expect(view.host.querySelector('[data-button="copy-path"]')!.getAttribute("aria-label")).toBe("Copy path");
    const text = await draw(summary({ id: "00000000-0000-4000-8000-0000000000b2", textPreview: "x" }));
    await act(async () => view.host.querySelector<HTMLElement>('[data-button="pin-desktop"]')!.click());
    expect(text.onPinToDesktop).toHaveBeenCalledWith(expect.objectContaining({ type: "click" }));
  });

  it("runs the callbacks of its latest drawing from buttons that a search keystroke left alone", async () => {
    const item = summary({ textPreview: "hello" });
    const first = await draw(item, { search: "" });
    const copyButton = view.host.querySelector('[data-button="copy"]');
    const latest = await draw(item, { search: "he" });
    expect(view.host.querySelector("mark")!.textContent).toBe("he");
    expect(view.host.querySelector('[data-button="copy"]')).toBe(copyButton);
    await act(async () => view.host.querySelector<HTMLElement>('[data-button="copy"]')!.click());
    expect([first.onCopy.mock.calls.length, latest.onCopy.mock.calls.length]).toEqual([0, 1]);
  });

  it("draws an account or a card by its vault face", async () => {
    host.answer("get_card", () => ({ id: "c", last4: "4242", exp: "", holder: "", label: null, brand: "Visa", bank: null, hasCvv: false }));
    await draw(summary({ id: "00000000-0000-4000-8000-0000000000c3", contentType: "card", textPreview: "Visa · •••• 4242" }));
    expect(view.host.querySelector('[data-testid="card-number"]')!.textContent).toBe("•••• •••• •••• 4242");
    host.answer("get_credential", () => ({ id: "a", login: "me", label: null }));
    await draw(summary({ id: "00000000-0000-4000-8000-0000000000a4", contentType: "credential", textPreview: "me" }));
    expect(view.host.querySelector('[data-testid="account-password"]')!.textContent).toBe("••••••••••");
  });

  it("keeps loading… for an image whose thumbnail read gives null", async () => {
    host.answer("get_thumbnail", () => null);
    await draw(summary({ contentType: "image" }));
    expect(host.argsOf("get_thumbnail")).toEqual([{ id: "0f8fad5b-d9cb-469f-a165-70867728950e" }]);
    expect(view.host.textContent).toContain("loading…");
    expect(view.host.querySelector("img")).toBeNull();
  });

  it("draws the thumbnail it was given as WebP data", async () => {
    host.answer("get_thumbnail", () => "UklGRg==");
    await draw(summary({ contentType: "image" }));
    expect(view.host.querySelector("img")!.getAttribute("src")).toBe("data:image/webp;base64,UklGRg==");
  });

  it("shows the dot and the link text with previews off, even when a preview was fetched", async () => {
    localStorage.setItem("quorbin.linkPreviews", "0");
    await draw(summary({ contentType: "url", textPreview: "https://a.example", linkPreview: { ...preview, title: "A page", fetchedAt: "2026-01-01T00:00:00Z" } }));
    expect(view.host.textContent).toContain("https://a.example");
    expect(view.host.textContent).not.toContain("A page");
  });

  it("shows only the description when the preview has nothing else", async () => {
    await draw(summary({ contentType: "url", textPreview: "https://a.example", linkPreview: { ...preview, description: "About it", fetchedAt: "2026-01-01T00:00:00Z" } }));
    expect(view.host.querySelector("[data-idx] .min-h-0")!.textContent).toBe("About it");
    expect(view.host.querySelector("img")).toBeNull();
    expect(host.commands()).not.toContain("get_link_thumb");
  });

  it("shows a pinned card that is also queued in amber, with its badge", async () => {
    await draw(summary({ isPinned: true, textPreview: "x" }), { queueNumber: 2 });
    expect(card().style.borderColor).toBe("rgba(251, 191, 36, 0.6)");
    expect(view.host.querySelector('[aria-label="Queue position 2"]')!.textContent).toBe("2");
  });

  it("marks a failed copy red with the failure tooltip for 1600 ms, the buttons held visible", async () => {
    vi.useFakeTimers();
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { ItemCard } = await import("./ItemCard");
    const onCopy = vi.fn(() => Promise.reject(new Error("busy")));
    view.render(<ItemCard item={summary({ textPreview: "x" })} index={0} selected={false} onSelect={vi.fn()} onContextMenu={vi.fn()} onCopy={onCopy} onPinToggle={vi.fn()} onDelete={vi.fn()} onOpenFile={vi.fn()} onRevealInFolder={vi.fn()} onCopyPath={vi.fn()} onCopyFile={vi.fn()} onPinToDesktop={vi.fn()} />);
    const copy = () => view.host.querySelector<HTMLElement>('[data-button="copy"]')!;
    await act(async () => copy().click());
    expect(copy().getAttribute("aria-label")).toBe("Copy failed. See console");
    expect(view.host.querySelector(".card-buttons-held")).not.toBeNull();
    await act(async () => vi.advanceTimersByTime(1599));
    expect(copy().getAttribute("aria-label")).toBe("Copy failed. See console");
    await act(async () => vi.advanceTimersByTime(1));
    expect(copy().getAttribute("aria-label")).toBe("Copy to clipboard");
    expect(view.host.querySelector(".card-buttons-held")).toBeNull();
  });

  it("guards the pin button: a second click within 200 ms after the first settled is dropped", async () => {
    vi.useFakeTimers();
    const { onPinToggle } = await draw(summary({ textPreview: "x" }));
    const pin = () => view.host.querySelector<HTMLElement>('[data-button="pin"]')!;
    await act(async () => pin().click());
    await act(async () => pin().click());
    await act(async () => vi.advanceTimersByTime(200));
    await act(async () => pin().click());
    expect(onPinToggle).toHaveBeenCalledTimes(2);
  });
});
