import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../test/fakeHost";
import { scriptedPage, type ScriptedHost } from "../test/scriptedHost";
import type { NotifyPayload } from "./notify";

let host: ScriptedHost;

const undo: NotifyPayload = {
  kind: "delete",
  title: "Moved to trash",
  subtitle: "hello",
  action: {
    label: "Undo",
    command: "restore_item",
    args: { id: "0f8fad5b-d9cb-469f-a165-70867728950e" },
    successNotify: { kind: "restore", title: "Restored" },
  },
};

beforeEach(() => {
  host = scriptedPage("main");
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

describe("notify", () => {
  it("sends the request to every window, then shows the notification window", async () => {
    const { notify } = await import("./notify");
    await notify(undo);
    expect(host.emitted).toEqual([{ event: "quorbin:notify", payload: undo }]);
    expect(host.calls.map((c) => c.cmd)).toEqual(["plugin:event|emit", "show_notifications_window"]);
  });

  it("sends nothing while toasts are off in this window", async () => {
    localStorage.setItem("quorbin.notifications", "0");
    const { notify } = await import("./notify");
    await notify(undo);
    expect(host.calls).toEqual([]);
  });

  it("warns and leaves the window hidden when the request cannot be sent", async () => {
    host.fail("plugin:event|emit", "emit refused");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const { notify } = await import("./notify");
    await notify(undo);
    expect(warn).toHaveBeenCalledWith("notify failed", "emit refused");
    expect(host.commands()).toEqual([]);
  });

  it("ignores a failure to show the window", async () => {
    host.fail("show_notifications_window", { message: "window gone" });
    const { notify } = await import("./notify");
    await expect(notify(undo)).resolves.toBeUndefined();
  });
});
