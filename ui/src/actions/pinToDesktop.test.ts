import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { summary } from "../test/items";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";
import { desktopPlacement } from "./pinToDesktop";

const ITEM = summary({ id: "00000000-0000-4000-8000-000000000042", textPreview: "note" });
let host: ScriptedHost;

describe("desktopPlacement", () => {
  it.each([
    [{ x: 0, y: 740 }, { x: 300, y: 120 }, { x: 300, y: 640 }],
    [{ x: 10.4, y: 500.2 }, { x: 5.3, y: 60.4 }, { x: 16, y: 341 }],
    // Close to the top of the screen the window still opens 20 px below it.
    [{ x: 0, y: 0 }, { x: 50, y: 100 }, { x: 50, y: 20 }],
  ])("from %j at %j opens at %j", (origin, point, place) => {
    expect(desktopPlacement(origin, point)).toEqual(place);
  });
});

describe("pinToDesktop", () => {
  beforeEach(() => {
    host = scriptedPage("main");
    // The dock at physical (200, 1480) on a screen scaled 2x: logical (100, 740).
    host.answer("plugin:window|outer_position", () => ({ x: 200, y: 1480 })).answer("plugin:window|scale_factor", () => 2);
  });
  afterEach(() => leaveWindow());

  it("places the window from the dock window's logical position and toasts once the shell took it", async () => {
    const { pinToDesktop } = await import("./pinToDesktop");
    await pinToDesktop(ITEM, { x: 30, y: 200 });
    expect(host.argsOf("plugin:window|outer_position")).toEqual([{ label: "main" }]);
    expect(host.argsOf("pin_to_desktop")).toEqual([{ id: ITEM.id, x: 130, y: 720 }]);
    await settle();
    expect(host.emitted.map((e) => e.payload)).toEqual([{ kind: "pinDesktop", title: "Pinned to desktop", subtitle: "note" }]);
  });

  it("opens at the fallback place without asking for the position when there is no point", async () => {
    const { pinToDesktop } = await import("./pinToDesktop");
    await pinToDesktop(ITEM, null);
    expect(host.argsOf("pin_to_desktop")).toEqual([{ id: ITEM.id, x: 100, y: 100 }]);
    expect(host.argsOf("plugin:window|outer_position")).toEqual([]);
  });

  it("sends no toast when the shell refuses", async () => {
    host.fail("pin_to_desktop", { message: "invalid uuid: x" });
    const { pinToDesktop } = await import("./pinToDesktop");
    await expect(pinToDesktop(ITEM, { x: 1, y: 1 })).rejects.toEqual({ message: "invalid uuid: x" });
    await settle();
    expect(host.emitted).toEqual([]);
  });
});
