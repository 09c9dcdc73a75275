import { afterEach, describe, expect, it } from "vitest";

import { leaveWindow, pageInWindow } from "../test/fakeHost";
import type { AppWindow } from "./window";

afterEach(leaveWindow);

interface Case {
  name: string;
  call: (w: AppWindow) => Promise<unknown>;
  cmd: string;
  args: Record<string, unknown>;
  answer?: unknown;
}

const cases: Case[] = [
  { name: "show", call: (w) => w.show(), cmd: "plugin:window|show", args: {} },
  { name: "hide", call: (w) => w.hide(), cmd: "plugin:window|hide", args: {} },
  { name: "close", call: (w) => w.close(), cmd: "plugin:window|close", args: {} },
  { name: "setFocus", call: (w) => w.setFocus(), cmd: "plugin:window|set_focus", args: {} },
  {
    name: "setSize",
    call: (w) => w.setSize({ width: 380, height: 480 }),
    cmd: "plugin:window|set_size",
    args: { width: 380, height: 480 },
  },
  {
    name: "setPosition",
    call: (w) => w.setPosition({ x: -1920, y: 40 }),
    cmd: "plugin:window|set_position",
    args: { x: -1920, y: 40 },
  },
  { name: "startDragging", call: (w) => w.startDragging(), cmd: "plugin:window|start_dragging", args: {} },
  {
    name: "outerPosition",
    call: (w) => w.outerPosition(),
    cmd: "plugin:window|outer_position",
    args: {},
    answer: { x: 10, y: 20 },
  },
  { name: "scaleFactor", call: (w) => w.scaleFactor(), cmd: "plugin:window|scale_factor", args: {}, answer: 1.5 },
  { name: "isVisible", call: (w) => w.isVisible(), cmd: "plugin:window|is_visible", args: {}, answer: false },
  {
    name: "setIgnoreCursorEvents",
    call: (w) => w.setIgnoreCursorEvents(true),
    cmd: "plugin:window|set_ignore_cursor_events",
    args: { ignore: true },
  },
  {
    name: "currentMonitor",
    call: (w) => w.currentMonitor(),
    cmd: "plugin:window|current_monitor",
    args: {},
    answer: { scaleFactor: 2, size: { width: 3840, height: 2160 }, position: { x: 0, y: 0 } },
  },
  { name: "setTitle", call: (w) => w.setTitle("Quorbin"), cmd: "plugin:window|set_title", args: { title: "Quorbin" } },
  { name: "setTheme", call: (w) => w.setTheme(null), cmd: "plugin:window|set_theme", args: { theme: null } },
  { name: "theme", call: (w) => w.theme(), cmd: "plugin:window|theme", args: {}, answer: "light" },
];

describe("the window operations", () => {
  it.each(cases)("$name invokes $cmd for the page's own window and answers the host's value", async (c) => {
    const host = pageInWindow("quickpaste");
    const { currentWindow } = await import("./window");
    const win = currentWindow();
    expect(win.label).toBe("quickpaste");
    const answer = c.call(win);
    await Promise.resolve();
    const socket = host.socket();
    expect(socket.frames()).toEqual([{ kind: "invoke", id: 1, cmd: c.cmd, args: { ...c.args, label: "quickpaste" } }]);
    socket.receive({ kind: "resolve", id: 1, value: c.answer ?? null });
    await expect(answer).resolves.toEqual(c.answer ?? null);
  });

  it("passes the host's refusal on as it stands", async () => {
    const host = pageInWindow("float-x");
    const { currentWindow } = await import("./window");
    const answer = currentWindow().setFocus();
    await Promise.resolve();
    host.socket().receive({ kind: "reject", id: 1, error: "plugin:window|set_focus not allowed" });
    await expect(answer).rejects.toBe("plugin:window|set_focus not allowed");
  });
});

describe("the window's theme notification", () => {
  it("hands each reported theme to the handler until unlistened", async () => {
    const host = pageInWindow("main");
    const { currentWindow, WINDOW_THEME_CHANGED } = await import("./window");
    const seen: unknown[] = [];
    const unlisten = currentWindow().onThemeChanged((theme) => seen.push(theme));
    const socket = host.socket();
    socket.receive({ kind: "event", event: WINDOW_THEME_CHANGED, payload: "light" });
    unlisten();
    socket.receive({ kind: "event", event: WINDOW_THEME_CHANGED, payload: "dark" });
    expect(seen).toEqual(["light"]);
  });
});
