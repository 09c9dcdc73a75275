import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../../../test/fakeHost";
import { summary } from "../../../test/items";
import { reactRootPerTest } from "../../../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../../../test/scriptedHost";

const view = reactRootPerTest();
let host: ScriptedHost;
const NOW = Date.parse("2026-03-10T12:00:00Z");

const entry = (n: number, hoursLeft = 48) => ({
  summary: summary({ id: `00000000-0000-4000-8000-${String(n).padStart(12, "0")}`, textPreview: `item ${n}` }),
  expiresAt: new Date(NOW + hoursLeft * 3_600_000).toISOString(),
});
const entries = (from: number, count: number) => Array.from({ length: count }, (_, i) => entry(from + i));

async function mount(props: { open: boolean; onClose?: () => void; onToggle?: () => void }) {
  const { ExpiringInbox } = await import("./ExpiringInbox");
  const draw = (open: boolean) =>
    view.render(<ExpiringInbox open={open} onToggle={props.onToggle ?? (() => {})} onClose={props.onClose ?? (() => {})} />);
  draw(props.open);
  await act(settle);
  return { redraw: async (open: boolean) => (draw(open), await act(settle)) };
}

const bell = () => view.host.querySelector<HTMLButtonElement>('button[aria-label="Items expiring soon"]');
const panel = () => document.querySelector('[role="dialog"][aria-label="Expiring soon"]');
const rows = (section: string) => [...document.querySelectorAll(`section[aria-label="${section}"] li`)];
const footer = () => [...document.querySelectorAll("button")].find((b) => /Show (\d+ more|less)/.test(b.textContent ?? ""));
const loads = () => host.argsOf("list_expiring_items");

// The first import transforms the whole view; later ones only evaluate it again.
beforeAll(() => import("./ExpiringInbox"), 60_000);

beforeEach(() => {
  vi.useFakeTimers({ now: NOW, toFake: ["setTimeout", "clearTimeout", "setInterval", "clearInterval", "Date"] });
  localStorage.clear();
  host = scriptedPage("main");
});

afterEach(() => {
  vi.useRealTimers();
  leaveWindow();
});

describe("ExpiringInbox", () => {
  it("draws nothing, loads nothing and listens to nothing while the inbox is off", async () => {
    localStorage.setItem("quorbin.expiringInbox.enabled", "0");
    await mount({ open: true });
    await act(async () => vi.advanceTimersByTime(120_000));
    expect(bell()).toBeNull();
    expect(panel()).toBeNull();
    expect(loads()).toHaveLength(0);
  });

  it("turns the bell red with a dot when something expires, and dim when nothing does", async () => {
    let answer = { active: [entry(1)], trash: [] as ReturnType<typeof entry>[] };
    host.answer("list_expiring_items", () => answer);
    await mount({ open: false });
    expect(bell()?.style.color).toBe("rgb(229, 70, 70)");
    expect(view.host.querySelector('[data-testid="inbox-dot"]')).not.toBeNull();
    answer = { active: [], trash: [] };
    await act(async () => vi.advanceTimersByTime(60_000));
    await act(settle);
    expect(bell()?.style.color).toBe("var(--fg-dim)");
    expect(view.host.querySelector('[data-testid="inbox-dot"]')).toBeNull();
  });

  it("loads at once with the threshold and then every minute, open or not", async () => {
    localStorage.setItem("quorbin.expiringInbox.threshold", "3");
    host.answer("list_expiring_items", () => ({ active: [], trash: [] }));
    await mount({ open: false });
    expect(loads()).toEqual([{ thresholdDays: 3 }]);
    await act(async () => vi.advanceTimersByTime(59_999));
    expect(loads()).toHaveLength(1);
    await act(async () => vi.advanceTimersByTime(1));
    expect(loads()).toHaveLength(2);
  });

  it("restarts the cycle with an immediate load when the threshold changes", async () => {
    host.answer("list_expiring_items", () => ({ active: [], trash: [] }));
    await mount({ open: false });
    await act(async () => vi.advanceTimersByTime(30_000));
    const { useSettingsStore } = await import("../../../theme/settingsStore");
    await act(async () => void useSettingsStore.setState({ expiringInboxThreshold: 7 }));
    await act(settle);
    expect(loads().map((args) => args.thresholdDays)).toEqual([2, 7]);
    await act(async () => vi.advanceTimersByTime(30_000));
    expect(loads()).toHaveLength(2);
    await act(async () => vi.advanceTimersByTime(30_000));
    expect(loads()).toHaveLength(3);
  });

  it("reloads on a sweep and on a retention change", async () => {
    host.answer("list_expiring_items", () => ({ active: [], trash: [] }));
    await mount({ open: false });
    host.fire("clipboard-swept", { history: 1, trash: 0 });
    host.fire("retention-changed");
    await act(settle);
    expect(loads()).toHaveLength(3);
  });

  it("keeps the previous lists when a load fails", async () => {
    let fail = false;
    host.answer("list_expiring_items", () => (fail ? Promise.reject({ message: "db busy" }) : { active: [entry(1)], trash: [] }));
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await mount({ open: true });
    fail = true;
    host.fire("retention-changed");
    await act(settle);
    expect(rows("Moving to trash soon")).toHaveLength(1);
    expect(warn).toHaveBeenCalledWith("list_expiring_items failed", { message: "db busy" });
  });

  it("shows five of each section, then all, and five again after reopening", async () => {
    host.answer("list_expiring_items", () => ({ active: entries(1, 7), trash: entries(20, 6) }));
    const { redraw } = await mount({ open: true });
    expect(rows("Moving to trash soon")).toHaveLength(5);
    expect(rows("Permanently deleting soon")).toHaveLength(5);
    expect(footer()?.textContent).toBe("Show 3 more");
    act(() => footer()!.click());
    expect(rows("Moving to trash soon")).toHaveLength(7);
    expect(rows("Permanently deleting soon")).toHaveLength(6);
    expect(footer()?.textContent).toBe("Show less");
    await redraw(false);
    await redraw(true);
    expect(rows("Moving to trash soon")).toHaveLength(5);
    expect(footer()?.textContent).toBe("Show 3 more");
  });

  it("writes each entry's days left, red at one day or less", async () => {
    host.answer("list_expiring_items", () => ({ active: [entry(1, 30), entry(2, 20), entry(3, -1)], trash: [] }));
    await mount({ open: true });
    const expiry = rows("Moving to trash soon").map((row) => row.querySelector(":scope > div > div:nth-child(2)") as HTMLElement);
    expect(expiry.map((line) => line.textContent)).toEqual(["2 days left", "1 day left", "today"]);
    expect(expiry.map((line) => line.style.color)).toEqual(["var(--fg-dim)", "rgb(229, 70, 70)", "rgb(229, 70, 70)"]);
  });

  it("shows the empty state when nothing expires", async () => {
    host.answer("list_expiring_items", () => ({ active: [], trash: [] }));
    await mount({ open: true });
    expect(panel()?.textContent).toContain("All clear");
    expect(footer()).toBeUndefined();
  });

  it("reloads while open whenever the history changes", async () => {
    host.answer("list_expiring_items", () => ({ active: [], trash: [] }));
    await mount({ open: true });
    const before = loads().length;
    const { useItemsStore } = await import("../../../items/itemsStore");
    await act(async () => void useItemsStore.setState({ items: [summary()] }));
    await act(settle);
    expect(loads().length).toBe(before + 1);
  });

  it("pins a history entry, reloads and sends the Pinned toast", async () => {
    host.answer("list_expiring_items", () => ({ active: [entry(1)], trash: [] }));
    await mount({ open: true });
    act(() => rows("Moving to trash soon")[0].querySelector("button")!.click());
    await act(settle);
    expect(host.argsOf("set_pinned")).toEqual([{ id: entry(1).summary.id, pinned: true }]);
    const after = host.commands().slice(host.commands().indexOf("set_pinned"));
    expect(after).toContain("list_expiring_items");
    expect(host.emitted).toEqual([{ event: "quorbin:notify", payload: { kind: "pin", title: "Pinned" } }]);
  });

  it("restores a trashed entry and sends the Restored toast; a failed restore sends none", async () => {
    host.answer("list_expiring_items", () => ({ active: [], trash: [entry(5)] }));
    await mount({ open: true });
    const restoreButton = () => rows("Permanently deleting soon")[0].querySelector<HTMLButtonElement>('button[aria-label="Restore"]')!;
    act(() => restoreButton().click());
    await act(settle);
    expect(host.argsOf("restore_item")).toEqual([{ id: entry(5).summary.id }]);
    expect(host.emitted.map((e) => e.payload)).toEqual([{ kind: "restore", title: "Restored" }]);

    host.fail("restore_item", { message: "gone" });
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    act(() => restoreButton().click());
    await act(settle);
    expect(host.emitted).toHaveLength(1);
    expect(error).toHaveBeenCalledWith("inbox restore failed", { message: "gone" });
  });

  it("closes on a press outside the panel and the bell, not on one inside", async () => {
    host.answer("list_expiring_items", () => ({ active: [entry(1)], trash: [] }));
    const onClose = vi.fn();
    await mount({ open: true, onClose });
    panel()!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    bell()!.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    expect(onClose).not.toHaveBeenCalled();
    document.body.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
