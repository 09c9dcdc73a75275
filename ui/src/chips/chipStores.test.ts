import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { scriptedPage, type ScriptedHost } from "../test/scriptedHost";
import { defaultFilterOrder } from "./chipDefinitions";

let host: ScriptedHost;

beforeEach(() => {
  host = scriptedPage("settings");
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

const reversed = [...defaultFilterOrder].reverse();

async function filterOrder() {
  return (await import("./filterOrderStore")).useFilterOrderStore;
}

async function chipAlignment() {
  return (await import("./chipAlignmentStore")).useChipAlignmentStore;
}

describe("FilterOrderStore", () => {
  it.each([
    [null, defaultFilterOrder],
    ["not json", defaultFilterOrder],
    [JSON.stringify(["trash"]), defaultFilterOrder],
    [JSON.stringify(reversed), reversed],
  ])("loads the stored %j as %j", async (stored, expected) => {
    if (stored !== null) localStorage.setItem("quorbin.filterOrder.v1", stored);
    expect((await filterOrder()).getState().order).toEqual(expected);
  });

  it("setOrder repairs, stores and announces the order", async () => {
    const store = await filterOrder();
    await store.getState().setOrder(["trash", "card", "trash", "nope"]);
    const repaired = [...defaultFilterOrder.slice(0, -2), "trash", "card"];
    expect(store.getState().order).toEqual(repaired);
    expect(JSON.parse(localStorage.getItem("quorbin.filterOrder.v1")!)).toEqual(repaired);
    expect(host.emitted).toEqual([{ event: "quorbin-filter-order-changed", payload: repaired }]);
  });

  it("warns when the order cannot be announced and keeps it", async () => {
    host.fail("plugin:event|emit", "emit refused");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const store = await filterOrder();
    await store.getState().setOrder(reversed);
    expect(store.getState().order).toEqual(reversed);
    expect(warn).toHaveBeenCalledWith("filterOrder emit failed", "emit refused");
  });

  it("reset removes the key, takes the default and announces it; a failed emit is ignored", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const store = await filterOrder();
    await store.getState().setOrder(reversed);
    host.fail("plugin:event|emit", "emit refused");
    await store.getState().reset();
    expect(store.getState().order).toEqual(defaultFilterOrder);
    expect(localStorage.getItem("quorbin.filterOrder.v1")).toBeNull();
    expect(host.argsOf("plugin:event|emit").at(-1)).toEqual({ event: "quorbin-filter-order-changed", payload: defaultFilterOrder });
    expect(warn).not.toHaveBeenCalled();
  });

  it("follows another window's order after hydrate, repaired, with one listener", async () => {
    const store = await filterOrder();
    store.getState().hydrate();
    store.getState().hydrate();
    const changes = vi.fn();
    store.subscribe(changes);
    host.fire("quorbin-filter-order-changed", ["trash", "card"]);
    expect(changes).toHaveBeenCalledTimes(1);
    expect(store.getState().order.slice(-2)).toEqual(["trash", "card"]);
    expect(JSON.parse(localStorage.getItem("quorbin.filterOrder.v1")!).slice(-2)).toEqual(["trash", "card"]);
    expect(host.calls).toEqual([]);
  });
});

describe("ChipAlignmentStore", () => {
  it.each([
    [null, "left"],
    ["center", "center"],
    ["right", "left"],
  ])("loads the stored %j as %j", async (stored, expected) => {
    if (stored !== null) localStorage.setItem("quorbin.chipAlignment.v1", stored);
    expect((await chipAlignment()).getState().alignment).toBe(expected);
  });

  it("loads as left when storage cannot be read", async () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new DOMException("denied", "SecurityError");
    });
    expect((await chipAlignment()).getState().alignment).toBe("left");
  });

  it("setAlignment stores, takes and announces the value", async () => {
    const store = await chipAlignment();
    await store.getState().setAlignment("center");
    expect(store.getState().alignment).toBe("center");
    expect(localStorage.getItem("quorbin.chipAlignment.v1")).toBe("center");
    expect(host.emitted).toEqual([{ event: "quorbin-chip-alignment-changed", payload: "center" }]);
  });

  it("warns when the change cannot be announced", async () => {
    host.fail("plugin:event|emit", "emit refused");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    await (await chipAlignment()).getState().setAlignment("center");
    expect(warn).toHaveBeenCalledWith("chipAlignment emit failed", "emit refused");
  });

  it("after hydrate takes left or center from another window and ignores anything else", async () => {
    const store = await chipAlignment();
    store.getState().hydrate();
    host.fire("quorbin-chip-alignment-changed", "center");
    expect(store.getState().alignment).toBe("center");
    host.fire("quorbin-chip-alignment-changed", "right");
    expect(store.getState().alignment).toBe("center");
    expect(localStorage.getItem("quorbin.chipAlignment.v1")).toBe("center");
    expect(host.calls).toEqual([]);
  });
});
