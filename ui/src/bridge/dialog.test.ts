import { afterEach, describe, expect, it } from "vitest";

import { leaveWindow, pageInWindow } from "../test/fakeHost";

afterEach(leaveWindow);

describe("the dialogs' module", () => {
  it("loads on demand, and twice gives the same module", async () => {
    pageInWindow("settings");
    const { loadDialog } = await import("./loadDialog");
    const dialog = await loadDialog();
    expect(await loadDialog()).toBe(dialog);
    expect(Object.keys(dialog).sort()).toEqual(["ask", "confirm", "message", "open", "save"]);
  });

  const filters = [{ name: "JSON", extensions: ["json"] }];

  it.each([
    {
      name: "save",
      call: (d: typeof import("./dialog")) => d.save({ defaultPath: "quorbin-backup-2026-01-01.json", filters }),
      cmd: "plugin:dialog|save",
      args: { defaultPath: "quorbin-backup-2026-01-01.json", filters },
      answer: "C:\\Users\\me\\quorbin-backup-2026-01-01.json",
      result: "C:\\Users\\me\\quorbin-backup-2026-01-01.json",
    },
    {
      name: "open, cancelled",
      call: (d: typeof import("./dialog")) => d.open({ filters }),
      cmd: "plugin:dialog|open",
      args: { filters },
      answer: null,
      result: null,
    },
    {
      name: "message",
      call: (d: typeof import("./dialog")) => d.message("Backup saved", { title: "Quorbin", kind: "info" }),
      cmd: "plugin:dialog|message",
      args: { message: "Backup saved", title: "Quorbin", kind: "info", buttons: "Ok" },
      answer: true,
      result: undefined,
    },
    {
      name: "ask",
      call: (d: typeof import("./dialog")) => d.ask("Replace?"),
      cmd: "plugin:dialog|message",
      args: { message: "Replace?", buttons: "YesNo" },
      answer: false,
      result: false,
    },
    {
      name: "confirm",
      call: (d: typeof import("./dialog")) => d.confirm("Import?", { kind: "warning" }),
      cmd: "plugin:dialog|message",
      args: { message: "Import?", kind: "warning", buttons: "OkCancel" },
      answer: true,
      result: true,
    },
  ])("$name invokes $cmd", async (c) => {
    const host = pageInWindow("settings");
    const dialog = await import("./dialog");
    const answer = c.call(dialog);
    await Promise.resolve();
    const socket = host.socket();
    expect(socket.frames()).toEqual([{ kind: "invoke", id: 1, cmd: c.cmd, args: c.args }]);
    socket.receive({ kind: "resolve", id: 1, value: c.answer });
    await expect(answer).resolves.toEqual(c.result);
  });
});
