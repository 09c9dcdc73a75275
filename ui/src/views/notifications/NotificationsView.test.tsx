import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { NotifyPayload } from "../../notify/notify";
import { leaveWindow } from "../../test/fakeHost";
import { reactRootPerTest } from "../../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../../test/scriptedHost";

const view = reactRootPerTest();
let host: ScriptedHost;

const ID = "0f8fad5b-d9cb-469f-a165-70867728950e";
const REGION = "set_notifications_hit_region";
const HIDE = "hide_notifications_window";
const CARD = { left: 28, top: 12, width: 340, height: 58 };

const trashed: NotifyPayload = {
  kind: "delete",
  title: "Moved to trash",
  subtitle: "hello",
  action: { label: "Undo", command: "restore_item", args: { id: ID }, successNotify: { kind: "restore", title: "Restored", subtitle: "hello" } },
};

beforeEach(() => {
  vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout", "Date", "requestAnimationFrame", "cancelAnimationFrame", "performance"], now: 1_000_000 });
  host = scriptedPage("notifications").answer("plugin:window|current_monitor", () => ({
    scaleFactor: 1.5,
    size: { width: 3000, height: 2000 },
    position: { x: 0, y: 0 },
  }));
  // jsdom lays nothing out: every card stands where the first one would.
  vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockImplementation(function (this: HTMLElement) {
    return this.hasAttribute("data-toast-card") ? DOMRect.fromRect({ x: CARD.left, y: CARD.top, ...CARD }) : new DOMRect();
  });
});

afterEach(() => {
  vi.useRealTimers();
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

async function mount() {
  const { NotificationsView } = await import("./NotificationsView");
  view.render(<NotificationsView />);
  await act(settle);
}

async function send(payload: unknown) {
  act(() => host.fire("quorbin:notify", payload));
  await act(settle);
}

async function after(ms: number) {
  await act(() => vi.advanceTimersByTimeAsync(ms));
  await act(settle);
}

const titles = () => [...view.host.querySelectorAll("[data-toast-card] .font-semibold.truncate")].map((e) => e.textContent);
const button = (name: string) =>
  [...view.host.querySelectorAll("button")].find((b) => b.textContent === name || b.getAttribute("aria-label") === name);
const lastRegion = () => host.argsOf(REGION).at(-1)?.rects;
const hides = () => host.commands().filter((cmd) => cmd === HIDE).length;

async function click(name: string) {
  act(() => button(name)!.click());
  await act(settle);
}

// The first test also pays for loading the view's modules.
describe("NotificationsView", { timeout: 20_000 }, () => {
  it("shows a request from another window and makes only the toast take the mouse", async () => {
    await mount();
    expect(lastRegion()).toEqual([]);
    await send(trashed);
    expect(titles()).toEqual(["Moved to trash"]);
    expect(view.host.textContent).toContain("hello");
    expect(lastRegion()).toEqual([{ x: CARD.left, y: CARD.top, w: CARD.width, h: CARD.height }]);
    const progress = view.host.querySelector<HTMLElement>(".animate-toast-progress")!;
    expect(progress.style.getPropertyValue("--toast-ms")).toBe("5000ms");
    expect(button("Close")).toBeDefined();
  });

  it("sends the region on every frame for 320 ms after a change, then stops", async () => {
    await mount();
    await send(trashed);
    await after(320);
    const sent = host.argsOf(REGION).length;
    expect(sent).toBeGreaterThan(10);
    await after(2000);
    expect(host.argsOf(REGION)).toHaveLength(sent);
  });

  it("lets each toast go 5 s after it came, then hides the window and clears the region", async () => {
    await mount();
    await send({ kind: "copy", title: "First" });
    await after(2000);
    await send({ kind: "copy", title: "Second" });
    const hidden = hides();
    await after(2999);
    expect(titles()).toEqual(["First", "Second"]);
    await after(1);
    expect(titles()).toEqual(["Second"]);
    expect(hides()).toBe(hidden);
    await after(2000);
    expect(titles()).toEqual([]);
    expect(hides()).toBeGreaterThan(hidden);
    expect(lastRegion()).toEqual([]);
  });

  it("drops a repeat within 1.5 s and hides the window when it holds no toast", async () => {
    await mount();
    await send(trashed);
    await send(trashed);
    expect(titles()).toEqual(["Moved to trash"]);
    await click("Close");
    const hidden = hides();
    await after(1000);
    await send(trashed);
    expect(titles()).toEqual([]);
    expect(hides()).toBe(hidden + 1);
    await after(600);
    await send(trashed);
    expect(titles()).toEqual(["Moved to trash"]);
  });

  it("keeps the newest toasts within the maximum, also when it is lowered", async () => {
    localStorage.setItem("quorbin.notifications.max", "3");
    await mount();
    for (const title of ["1", "2", "3", "4"]) await send({ kind: "pin", title });
    expect(titles()).toEqual(["2", "3", "4"]);
    act(() => host.fire("quorbin-notifications-changed", { kind: "max", value: 5 }));
    for (const title of ["5", "6"]) await send({ kind: "pin", title });
    expect(titles()).toEqual(["2", "3", "4", "5", "6"]);
    act(() => host.fire("quorbin-notifications-changed", { kind: "max", value: 2 }));
    await act(settle);
    expect(titles()).toEqual(["5", "6"]);
  });

  it("clears the toasts and hides the window when toasts are switched off, then drops requests", async () => {
    await mount();
    await send(trashed);
    const hidden = hides();
    act(() => host.fire("quorbin-notifications-changed", { kind: "enabled", value: false }));
    await act(settle);
    expect(titles()).toEqual([]);
    expect(hides()).toBeGreaterThan(hidden);
    await send({ kind: "copy", title: "Copied" });
    expect(titles()).toEqual([]);
  });

  it("runs Undo after removing its toast, then asks for the success toast", async () => {
    await mount();
    await send(trashed);
    await click("Undo");
    expect(host.argsOf("restore_item")).toEqual([{ id: ID }]);
    const order = host.commands();
    expect(order.lastIndexOf(HIDE)).toBeLessThan(order.indexOf("restore_item"));
    expect(host.emitted.at(-1)).toEqual({ event: "quorbin:notify", payload: trashed.action!.successNotify });
    expect(titles()).toEqual(["Restored"]);
    expect(button("Undo")).toBeUndefined();
  });

  // A click as the mouse makes it: `detail` counts the clicks of a double click.
  async function clickCard(card: number, name: "Close" | "Undo", detail = 1) {
    const toast = view.host.querySelectorAll("[data-toast-card]")[card];
    const target = toast.querySelector(name === "Close" ? 'button[aria-label="Close"]' : "button.toast-action")!;
    act(() => void target.dispatchEvent(new MouseEvent("click", { bubbles: true, cancelable: true, detail })));
    await act(settle);
  }

  it.each([
    ["Undo twice", ["Undo", "Undo"], 1],
    ["Close, then Undo", ["Close", "Undo"], 0],
    ["Undo, then Close", ["Undo", "Close"], 1],
  ] as const)("takes one action per toast: %s while the window is still hiding runs the first only", async (_, clicks, restores) => {
    const waiting: Array<() => void> = [];
    host.answer(HIDE, () => new Promise<null>((resolve) => waiting.push(() => resolve(null))));
    await mount();
    await send(trashed);
    for (const name of clicks) await clickCard(0, name);
    waiting.splice(0).forEach((answer) => answer());
    await act(settle);
    expect(host.argsOf("restore_item")).toHaveLength(restores);
    expect(titles()).toEqual(restores === 1 ? ["Restored"] : []);
  });

  it("leaves the toast that slid under the pointer to the second click of a double click", async () => {
    await mount();
    await send({ ...trashed, title: "First" });
    await send({ ...trashed, title: "Second" });
    await clickCard(0, "Close", 1);
    expect(titles()).toEqual(["Second"]);
    await clickCard(0, "Close", 2);
    await clickCard(0, "Undo", 2);
    expect(titles()).toEqual(["Second"]);
    expect(host.argsOf("restore_item")).toEqual([]);
    // A click of its own, or one from the keyboard, still acts.
    await clickCard(0, "Close", 0);
    expect(titles()).toEqual([]);
  });

  it("writes a failed action to the console and shows no further toast", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    host.fail("restore_item", { message: "item not found" });
    await mount();
    await send(trashed);
    await click("Undo");
    expect(warn).toHaveBeenCalledWith("notify action failed", { message: "item not found" });
    expect(titles()).toEqual([]);
  });

  it("shows a toast whose action is not permitted without its button", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await mount();
    await send({ ...trashed, action: { label: "Undo", command: "purge_item", args: { id: ID } } });
    expect(titles()).toEqual(["Moved to trash"]);
    expect(button("Undo")).toBeUndefined();
    expect(warn).toHaveBeenCalledWith("notify action refused", "purge_item");
  });

  it("shows the sender's texts as text and an unknown kind with the copy pictogram", async () => {
    await mount();
    await send({ kind: "sparkle", title: '<img src=x onerror="alert(1)">', subtitle: "<b>bold</b>" });
    expect(titles()).toEqual(['<img src=x onerror="alert(1)">']);
    expect(view.host.querySelector("img, b")).toBeNull();
    expect(view.host.querySelector("[data-toast-card] svg")!.classList).toContain("lucide-copy");
    await send({ kind: "copyCvv", title: "CVV copied" });
    expect(view.host.querySelectorAll("[data-toast-card] svg")[2].classList).toContain("lucide-check");
  });

  it("places the window in the top-right corner in logical pixels and follows the position setting", async () => {
    await mount();
    expect(host.argsOf("plugin:window|set_size")).toEqual([{ width: 380, height: 480, label: "notifications" }]);
    expect(host.argsOf("plugin:window|set_position")).toEqual([{ x: 3000 / 1.5 - 380 - 12, y: 12, label: "notifications" }]);
    expect(view.host.querySelector('[data-view="notifications"]')!.className).toContain("items-end");
    act(() => host.fire("quorbin-notifications-changed", { kind: "position", value: "top-left" }));
    await act(settle);
    expect(host.argsOf("plugin:window|set_position").at(-1)).toEqual({ x: 12, y: 12, label: "notifications" });
    expect(view.host.querySelector('[data-view="notifications"]')!.className).toContain("items-start");
  });

  it("leaves the window where it was when the monitor cannot be read", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    host.fail("plugin:window|current_monitor", "no monitor");
    await mount();
    expect(warn).toHaveBeenCalledWith("notifications positioning failed", "no monitor");
    expect(host.argsOf("plugin:window|set_position")).toEqual([]);
  });
});
