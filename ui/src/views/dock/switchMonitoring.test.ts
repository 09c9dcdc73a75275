import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../../test/fakeHost";
import { scriptedPage, settle, type ScriptedHost } from "../../test/scriptedHost";

let host: ScriptedHost;

beforeEach(() => {
  host = scriptedPage("main");
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  vi.restoreAllMocks();
});

const toasts = () => host.emitted.filter((entry) => entry.event === "quorbin:notify").map((entry) => entry.payload);

// Each test loads the modules afresh, which takes a while on a busy machine.
describe("switching monitoring", { timeout: 20_000 }, () => {
  it("pauses, then resumes, each with its toast once the shell took it", async () => {
    const { switchMonitoring } = await import("./switchMonitoring");
    await switchMonitoring();
    await switchMonitoring();
    await settle();
    expect(host.argsOf("set_monitoring_enabled")).toEqual([{ enabled: false }, { enabled: true }]);
    expect(toasts()).toEqual([
      { kind: "monitoringPaused", title: "Clipboard paused", subtitle: "New copies will not be saved until you resume" },
      { kind: "monitoringResumed", title: "Clipboard resumed", subtitle: "Copies are being captured again" },
    ]);
  });

  it("sends no toast when the shell refuses, and capture stays as it was", async () => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    host.fail("set_monitoring_enabled", { message: "monitor gone" });
    const { switchMonitoring } = await import("./switchMonitoring");
    const { useSettingsStore } = await import("../../theme/settingsStore");
    await switchMonitoring();
    await settle();
    expect(toasts()).toEqual([]);
    expect(useSettingsStore.getState().monitoringEnabled).toBe(true);
  });
});
