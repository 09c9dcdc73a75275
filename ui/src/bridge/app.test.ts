import { afterEach, describe, expect, it } from "vitest";

import { leaveWindow, pageInWindow } from "../test/fakeHost";

afterEach(leaveWindow);

type AppModule = typeof import("./app");

const cases: Array<{ name: string; call: (app: AppModule) => Promise<unknown>; cmd: string; answer: unknown }> = [
  { name: "isAutostartEnabled", call: (app) => app.isAutostartEnabled(), cmd: "plugin:autostart|is_enabled", answer: true },
  { name: "enableAutostart", call: (app) => app.enableAutostart(), cmd: "plugin:autostart|enable", answer: null },
  { name: "disableAutostart", call: (app) => app.disableAutostart(), cmd: "plugin:autostart|disable", answer: null },
  { name: "appVersion", call: (app) => app.appVersion(), cmd: "plugin:app|version", answer: "1.4.2" },
];

describe("the program-wide operations", () => {
  it.each(cases)("$name invokes $cmd without arguments and answers the host's value", async (c) => {
    const host = pageInWindow("settings");
    const app = await import("./app");
    const answer = c.call(app);
    await Promise.resolve();
    const socket = host.socket();
    expect(socket.frames()).toEqual([{ kind: "invoke", id: 1, cmd: c.cmd, args: {} }]);
    socket.receive({ kind: "resolve", id: 1, value: c.answer });
    await expect(answer).resolves.toEqual(c.answer);
  });

  it("passes a refusal of start at login on as it stands", async () => {
    const host = pageInWindow("settings");
    const { enableAutostart } = await import("./app");
    const answer = enableAutostart();
    await Promise.resolve();
    host.socket().receive({ kind: "reject", id: 1, error: { message: "registry write failed" } });
    await expect(answer).rejects.toEqual({ message: "registry write failed" });
  });
});
