import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { WINDOW_THEME_CHANGED } from "../bridge/window";
import { leaveWindow } from "../test/fakeHost";
import { scriptedPage, settle, type ScriptedHost } from "../test/scriptedHost";

const EMIT = "plugin:event|emit";

// A media query whose answer the test changes; change listeners are told.
function systemLight(initially: boolean) {
  const state = { light: initially, listeners: new Set<() => void>() };
  vi.stubGlobal("matchMedia", (query: string) => ({
    get matches() {
      return state.light && query === "(prefers-color-scheme: light)";
    },
    addEventListener: (_type: string, listener: () => void) => state.listeners.add(listener),
    removeEventListener: (_type: string, listener: () => void) => state.listeners.delete(listener),
  }));
  return {
    set(light: boolean) {
      state.light = light;
      for (const listener of state.listeners) listener();
    },
  };
}

let host: ScriptedHost;

async function loadStore() {
  return (await import("./settingsStore")).useSettingsStore;
}

const dataTheme = () => document.documentElement.getAttribute("data-theme");

beforeEach(() => {
  host = scriptedPage("settings");
  systemLight(false);
});

afterEach(() => {
  leaveWindow();
  localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
  vi.restoreAllMocks();
});

describe("SettingsStore at page load", () => {
  it("applies the stored theme before any view and reads the fields", async () => {
    localStorage.setItem("quorbin.theme", "light");
    localStorage.setItem("quorbin.sound.preset", "pop");
    const store = await loadStore();
    expect(dataTheme()).toBe("light");
    expect(store.getState()).toMatchObject({ theme: "light", resolved: "light", soundPreset: "pop" });
    expect(host.calls).toEqual([]);
  });

  it("resolves 'system' by the media query", async () => {
    systemLight(true);
    localStorage.setItem("quorbin.theme", "system");
    const store = await loadStore();
    expect(store.getState()).toMatchObject({ theme: "system", resolved: "light" });
    expect(dataTheme()).toBe("light");
  });
});

describe("SettingsStore setters", () => {
  it("writes storage and the store, then invokes the command, then sends the event", async () => {
    const store = await loadStore();
    const order: string[] = [];
    host.answer("set_sound_enabled", () => {
      order.push(`command with stored ${localStorage.getItem("quorbin.sound")} and field ${store.getState().soundEnabled}`);
      return null;
    });
    await store.getState().setSoundEnabled(true);
    expect(order).toEqual(["command with stored 1 and field true"]);
    expect(host.calls.map((c) => c.cmd)).toEqual(["set_sound_enabled", EMIT]);
    expect(host.argsOf("set_sound_enabled")).toEqual([{ enabled: true }]);
    expect(host.emitted).toEqual([{ event: "quorbin-sound-changed", payload: true }]);
  });

  it.each([
    ["setLinkPreviewsEnabled", false, "quorbin.linkPreviews", "0", "set_link_previews_enabled", "quorbin-link-previews-changed", false],
    ["setMonitoringEnabled", false, "quorbin.monitoring", "0", "set_monitoring_enabled", "quorbin-monitoring-changed", false],
    ["setSoundPreset", "drop", "quorbin.sound.preset", "drop", undefined, "quorbin-sound-preset-changed", "drop"],
    ["setNotificationsEnabled", false, "quorbin.notifications", "0", undefined, "quorbin-notifications-changed", { kind: "enabled", value: false }],
    ["setNotificationMaxCount", 8, "quorbin.notifications.max", "5", undefined, "quorbin-notifications-changed", { kind: "max", value: 5 }],
    ["setExpiringInboxEnabled", false, "quorbin.expiringInbox.enabled", "0", undefined, "quorbin-expiring-inbox-changed", { kind: "enabled", value: false }],
    ["setExpiringInboxThreshold", 5, "quorbin.expiringInbox.threshold", "2", undefined, "quorbin-expiring-inbox-changed", { kind: "threshold", value: 2 }],
    ["setExpiringInboxThreshold", 7, "quorbin.expiringInbox.threshold", "7", undefined, "quorbin-expiring-inbox-changed", { kind: "threshold", value: 7 }],
  ] as const)("%s(%j) stores %s = %j, invokes %s and sends %s", async (setter, value, key, stored, command, event, payload) => {
    const store = await loadStore();
    await (store.getState()[setter] as (v: unknown) => Promise<void>)(value);
    expect(localStorage.getItem(key)).toBe(stored);
    expect(host.commands()).toEqual(command ? [command] : []);
    expect(host.emitted).toEqual([{ event, payload }]);
  });

  it("repositions the notification window after sending the position", async () => {
    const store = await loadStore();
    await store.getState().setNotificationPosition("top-left");
    expect(store.getState().notificationPosition).toBe("top-left");
    expect(host.calls.map((c) => c.cmd)).toEqual([EMIT, "reposition_notifications_window"]);
    expect(host.emitted).toEqual([{ event: "quorbin-notifications-changed", payload: { kind: "position", value: "top-left" } }]);
  });

  it("ignores a failing command of a switch and still sends the event", async () => {
    host.fail("set_link_previews_enabled", { message: "fetcher gone" });
    const store = await loadStore();
    await store.getState().setLinkPreviewsEnabled(false);
    expect(store.getState().linkPreviewsEnabled).toBe(false);
    expect(localStorage.getItem("quorbin.linkPreviews")).toBe("0");
    expect(host.emitted).toEqual([{ event: "quorbin-link-previews-changed", payload: false }]);
  });

  it.each([
    ["with a stored value", "1"],
    ["with nothing stored", null],
  ])("undoes a monitoring switch that the shell refused, %s, and tells no window", async (_case, stored) => {
    if (stored !== null) localStorage.setItem("quorbin.monitoring", stored);
    host.fail("set_monitoring_enabled", { message: "monitor gone" });
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const store = await loadStore();
    expect(store.getState().monitoringEnabled).toBe(true);
    await expect(store.getState().setMonitoringEnabled(false)).resolves.toBe(false);
    expect(store.getState().monitoringEnabled).toBe(true);
    expect(localStorage.getItem("quorbin.monitoring")).toBe(stored);
    expect(host.emitted).toEqual([]);
    expect(warn).toHaveBeenCalledWith("set_monitoring_enabled failed", { message: "monitor gone" });
  });

  it("reports a monitoring switch the shell took", async () => {
    const store = await loadStore();
    await expect(store.getState().setMonitoringEnabled(false)).resolves.toBe(true);
    expect(store.getState().monitoringEnabled).toBe(false);
  });

  it("warns with the setter's text when the event cannot be sent, keeping the change", async () => {
    host.fail(EMIT, "emit refused");
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const store = await loadStore();
    await store.getState().setNotificationMaxCount(2);
    await store.getState().setTheme("light");
    expect(store.getState().notificationMaxCount).toBe(2);
    expect(warn.mock.calls).toEqual([
      ["notify-max emit failed", "emit refused"],
      ["theme emit failed", "emit refused"],
    ]);
  });

  it("setTheme draws the theme at once and sends it after the framework refined 'system'", async () => {
    host.answer("plugin:window|theme", () => "light");
    const store = await loadStore();
    await store.getState().setTheme("dark");
    expect(dataTheme()).toBe("dark");
    await store.getState().setTheme("system");
    expect(store.getState()).toMatchObject({ theme: "system", resolved: "light" });
    expect(dataTheme()).toBe("light");
    expect(localStorage.getItem("quorbin.theme")).toBe("system");
    expect(host.calls.map((c) => c.cmd)).toEqual([EMIT, "plugin:window|theme", EMIT]);
    expect(host.emitted.map((e) => e.payload)).toEqual(["dark", "system"]);
  });

  it("keeps a theme chosen while the framework was still answering for 'system'", async () => {
    let answer!: (theme: string) => void;
    host.answer("plugin:window|theme", () => new Promise((resolve) => (answer = resolve)));
    const store = await loadStore();
    const system = store.getState().setTheme("system");
    await settle();
    await store.getState().setTheme("dark");
    answer("light");
    await system;
    expect(store.getState()).toMatchObject({ theme: "dark", resolved: "dark" });
    expect(dataTheme()).toBe("dark");
  });
});

describe("SettingsStore hydrate", () => {
  it("takes the shell's switches over local storage and writes them back", async () => {
    localStorage.setItem("quorbin.sound", "1");
    localStorage.setItem("quorbin.linkPreviews", "0");
    host.answer("get_sound_enabled", () => false);
    host.answer("get_link_previews_enabled", () => true);
    host.answer("get_monitoring_enabled", () => false);
    const store = await loadStore();
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({ soundEnabled: false, linkPreviewsEnabled: true, monitoringEnabled: false });
    expect(localStorage.getItem("quorbin.sound")).toBe("0");
    expect(localStorage.getItem("quorbin.linkPreviews")).toBe("1");
    expect(localStorage.getItem("quorbin.monitoring")).toBe("0");
    expect(host.commands()).toEqual(["get_sound_enabled", "get_link_previews_enabled", "get_monitoring_enabled"]);
  });

  it("keeps the stored choice of a setting whose getter fails", async () => {
    localStorage.setItem("quorbin.sound", "1");
    host.fail("get_sound_enabled", { message: "no state" });
    host.fail("get_link_previews_enabled", "invalid args");
    host.answer("get_monitoring_enabled", () => true);
    const store = await loadStore();
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({ soundEnabled: true, linkPreviewsEnabled: true, monitoringEnabled: true });
    expect(localStorage.getItem("quorbin.sound")).toBe("1");
  });

  it("re-reads local storage, an invalid preset as 'default'", async () => {
    const store = await loadStore();
    localStorage.setItem("quorbin.sound.preset", "bell");
    localStorage.setItem("quorbin.notifications.max", "9");
    localStorage.setItem("quorbin.expiringInbox.threshold", "3");
    await store.getState().hydrate();
    expect(store.getState()).toMatchObject({ soundPreset: "default", notificationMaxCount: 5, expiringInboxThreshold: 3 });
  });

  it("with the stored theme 'system' starts with the media query, then takes the framework's answer", async () => {
    localStorage.setItem("quorbin.theme", "system");
    host.answer("plugin:window|theme", () => "light");
    const store = await loadStore();
    expect(store.getState().resolved).toBe("dark");
    await store.getState().hydrate();
    await settle();
    expect(store.getState().resolved).toBe("light");
    expect(dataTheme()).toBe("light");
  });

  it("attaches one listener per event however often it runs", async () => {
    const store = await loadStore();
    await store.getState().hydrate();
    await store.getState().hydrate();
    const changes = vi.fn();
    store.subscribe(changes);
    host.fire("quorbin-sound-changed", true);
    expect(changes).toHaveBeenCalledTimes(1);
  });

  it("retries a failed listener install at the next hydrate", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const label = window.__QUORBIN__;
    delete window.__QUORBIN__;
    const store = await loadStore();
    await store.getState().hydrate();
    expect(error).toHaveBeenCalledWith("theme: cross-window listener install failed", expect.any(Error));
    expect(warn).toHaveBeenCalled();
    window.__QUORBIN__ = label;
    await store.getState().hydrate();
    host.fire("quorbin-monitoring-changed", false);
    expect(store.getState().monitoringEnabled).toBe(false);
  });
});

describe("SettingsStore receiving another window's change", () => {
  async function hydrated() {
    const store = await loadStore();
    await store.getState().hydrate();
    await settle();
    host.calls.length = 0;
    host.emitted.length = 0;
    return store;
  }

  it.each([
    ["quorbin-sound-changed", true, "quorbin.sound", "1", { soundEnabled: true }],
    ["quorbin-link-previews-changed", false, "quorbin.linkPreviews", "0", { linkPreviewsEnabled: false }],
    ["quorbin-monitoring-changed", false, "quorbin.monitoring", "0", { monitoringEnabled: false }],
    // A preset received by event is taken as sent.
    ["quorbin-sound-preset-changed", "bell", "quorbin.sound.preset", "bell", { soundPreset: "bell" }],
    ["quorbin-notifications-changed", { kind: "enabled", value: false }, "quorbin.notifications", "0", { notificationsEnabled: false }],
    ["quorbin-notifications-changed", { kind: "position", value: "top-left" }, "quorbin.notifications.position", "top-left", { notificationPosition: "top-left" }],
    ["quorbin-notifications-changed", { kind: "max", value: 4 }, "quorbin.notifications.max", "4", { notificationMaxCount: 4 }],
    ["quorbin-expiring-inbox-changed", { kind: "enabled", value: false }, "quorbin.expiringInbox.enabled", "0", { expiringInboxEnabled: false }],
    ["quorbin-expiring-inbox-changed", { kind: "threshold", value: 7 }, "quorbin.expiringInbox.threshold", "7", { expiringInboxThreshold: 7 }],
    ["quorbin-theme-changed", "light", "quorbin.theme", "light", { theme: "light", resolved: "light" }],
  ])("%s %j sets %s = %j and the store, sending nothing", async (event, payload, key, stored, fields) => {
    const store = await hydrated();
    host.fire(event, payload);
    await settle();
    expect(localStorage.getItem(key)).toBe(stored);
    expect(store.getState()).toMatchObject(fields);
    expect(host.calls).toEqual([]);
  });

  it.each([
    ["quorbin-notifications-changed", { kind: "max", value: "4" }],
    ["quorbin-notifications-changed", { kind: "volume", value: 1 }],
    ["quorbin-notifications-changed", "max"],
    ["quorbin-expiring-inbox-changed", { kind: "threshold", value: 5 }],
    ["quorbin-expiring-inbox-changed", { kind: "enabled", value: "0" }],
  ])("ignores %s %j", async (event, payload) => {
    const store = await hydrated();
    const before = store.getState();
    host.fire(event, payload);
    expect(store.getState()).toBe(before);
    expect(localStorage.length).toBe(3);
  });

  it("follows the system theme from another window only while its theme is 'system'", async () => {
    const store = await hydrated();
    host.fire("quorbin-os-theme-changed", "light");
    expect(store.getState().resolved).toBe("dark");
    expect(dataTheme()).toBe("dark");
    await store.getState().setTheme("system");
    host.fire("quorbin-os-theme-changed", "light");
    expect(store.getState().resolved).toBe("light");
    expect(dataTheme()).toBe("light");
    // Local storage keeps the choice, not what it resolved to.
    expect(localStorage.getItem("quorbin.theme")).toBe("system");
  });
});

describe("the operating-system theme watcher", () => {
  it("draws the reported theme in a 'system' window and tells every window", async () => {
    localStorage.setItem("quorbin.theme", "system");
    const store = await loadStore();
    await store.getState().hydrate();
    await settle();
    host.fire(WINDOW_THEME_CHANGED, "light");
    await settle();
    expect(store.getState().resolved).toBe("light");
    expect(dataTheme()).toBe("light");
    expect(host.emitted).toEqual([{ event: "quorbin-os-theme-changed", payload: "light" }]);
  });

  it("tells the other windows also when this window's theme is fixed", async () => {
    const store = await loadStore();
    await store.getState().hydrate();
    host.fire(WINDOW_THEME_CHANGED, "something");
    await settle();
    expect(store.getState().resolved).toBe("dark");
    expect(host.emitted).toEqual([{ event: "quorbin-os-theme-changed", payload: "dark" }]);
  });

  it("falls back to the media query when the framework's notification cannot be watched", async () => {
    const media = systemLight(false);
    vi.spyOn(console, "warn").mockImplementation(() => {});
    vi.spyOn(console, "error").mockImplementation(() => {});
    localStorage.setItem("quorbin.theme", "system");
    const label = window.__QUORBIN__;
    delete window.__QUORBIN__;
    const store = await loadStore();
    await store.getState().hydrate();
    window.__QUORBIN__ = label;
    host.answer("plugin:window|theme", () => "light");
    media.set(true);
    await settle();
    expect(store.getState().resolved).toBe("light");
  });
});
