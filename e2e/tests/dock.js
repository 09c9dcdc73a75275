// The dock as a person uses it: its page opened through the bridge, the simulated desktop driven
// over /sim from inside that page, and the toasts the page asks for.
import { createHash, randomUUID } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

import { admit, eventually } from "./harness.js";
import { ipcGate, recordInvokes } from "./invokes.js";
import { simOneFrom, untilIdle } from "./sim.js";

// Win32's modifier bits and key codes, as the /sim channel takes them.
export const MOD_CONTROL = 0x2;
export const MOD_SHIFT = 0x4;
export const VK = { CONTROL: 0x11, V: 0x56 };

/** Records the payload of every `event` that reaches `page` over its IPC connection. */
export function recordEvents(page, event) {
  const payloads = [];
  page.on("websocket", (socket) => {
    if (!socket.url().includes("/ipc")) return;
    socket.on("framereceived", ({ payload }) => {
      const frame = JSON.parse(payload);
      if (frame.kind === "event" && frame.event === event) payloads.push(frame.payload);
    });
  });
  return payloads;
}

/** Records every "quorbin:notify" payload that reaches `page` over its IPC connection. */
export function recordToasts(page) {
  return recordEvents(page, "quorbin:notify");
}

/**
 * The dock's page, admitted, with its toasts recorded (and, `gated`, its IPC connection routed
 * through an `ipcGate`); resolves once the program has answered the page's load-time settle and
 * the dock is hidden.
 */
export async function openDock(session, { gated = false } = {}) {
  await admit(session.chrome.context, session.program);
  const page = await session.chrome.context.newPage();
  const gate = gated ? await ipcGate(page) : undefined;
  const toasts = recordToasts(page);
  const invokes = recordInvokes(page);
  await page.setViewportSize({ width: 1280, height: 340 });
  await page.goto(`${session.program.url}/w/main/index.html`);
  await eventually(async () => loadSettleAnswered(invokes, "finalize_dock_hide"), "the dock's page settling at load");
  await page.waitForSelector('.dock-shell[data-visible="0"]');
  await eventually(async () => !(await mainWindow(page)).visible, "the dock settling hidden at load");
  return { page, toasts, gate };
}

/** Whether the program has answered the load-time settle (`cmd` with atLoad) among `invokes`. */
export function loadSettleAnswered(invokes, cmd) {
  return invokes.some((invoke) => invoke.cmd === cmd && invoke.args?.atLoad === true && invoke.answer !== undefined);
}

export async function mainWindow(page) {
  const windows = await simOneFrom(page, { op: "windows" });
  return windows.find((window) => window.label === "main");
}

/** Ctrl+Shift+V as the user presses it, with whatever application is in front. */
export async function pressDockToggle(page) {
  await simOneFrom(page, { op: "press_hotkey", modifiers: MOD_CONTROL | MOD_SHIFT, vk: VK.V });
}

/** How many showings the dock's page has heard since it loaded. */
export function dockShows(page) {
  return page.locator(".dock-shell").evaluate((shell) => Number(shell.dataset.shows));
}

/** Waits until the dock's page has heard a showing after the `before`th, and shows its content. */
export async function untilDockShown(page, before) {
  await page.waitForFunction((before) => {
    const shell = document.querySelector(".dock-shell");
    return shell?.dataset.visible === "1" && Number(shell.dataset.shows) > before;
  }, before);
}

// Shows the dock by its shortcut, pressed once the program has heard every earlier focus change:
// one heard after the show would hide the dock again for the application it brought forward.
// Resolves once this showing reached the page: after a paste the content stays shown while the
// window is hidden, so the content alone does not tell one showing from the last.
export async function showDock(page) {
  await untilIdle(page);
  const shows = await dockShows(page);
  await pressDockToggle(page);
  await untilDockShown(page, shows);
  await eventually(async () => (await mainWindow(page)).visible, "the dock window showing");
}

/**
 * Waits until the strip's keys act again: a key pressed while an earlier action runs, or just
 * after it settled, is dropped by design.
 */
export async function untilKeysFree(page) {
  await page.waitForFunction(() => {
    const freeAt = document.querySelector('[data-testid="card-strip"]')?.getAttribute("data-key-guard-free-at");
    return freeAt === null || freeAt === undefined || performance.now() >= Number(freeAt);
  });
}

// Hides the dock by its shortcut, the mirror of showDock. Resolves once the window itself is
// hidden, so that the page's finalize_dock_hide cannot reach the shell after a show that follows.
export async function hideDock(page) {
  await untilIdle(page);
  await pressDockToggle(page);
  await page.waitForSelector('.dock-shell[data-visible="0"]');
  await eventually(async () => !(await mainWindow(page)).visible, "the dock window hiding");
}

/** An application that copies `formats`; resolves once the dock's page lists the capture. */
export async function copyFrom(page, app, formats, cards) {
  const before = await page.locator("[data-idx]").count();
  await simOneFrom(page, { op: "copy", app, formats });
  if (cards !== false) await eventually(async () => (await page.locator("[data-idx]").count()) > before, `a card for ${JSON.stringify(formats).slice(0, 60)}`);
}

/** The texts of the cards the strip shows, in their order. */
export function cardTexts(page) {
  return page.locator("[data-idx]").evaluateAll((cards) =>
    cards.sort((a, b) => Number(a.dataset.idx) - Number(b.dataset.idx)).map((card) => card.querySelector(".min-h-0")?.textContent ?? ""),
  );
}

/** A small 32-bit DIB (BITMAPINFOHEADER and bottom-up rows), red over blue, as base64. */
export function dibBase64(width = 8, height = 8) {
  const header = Buffer.alloc(40);
  header.writeUInt32LE(40, 0);
  header.writeInt32LE(width, 4);
  header.writeInt32LE(height, 8);
  header.writeUInt16LE(1, 12);
  header.writeUInt16LE(32, 14);
  header.writeUInt32LE(width * height * 4, 20);
  const pixels = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; row++)
    for (let x = 0; x < width; x++) pixels.set(row < height / 2 ? [255, 0, 0, 255] : [0, 0, 255, 255], (row * width + x) * 4);
  return Buffer.concat([header, pixels]).toString("base64");
}

/** Invokes a program command from inside the page, through the page's own bridge module. */
export function invokeIn(page, ipcSource, cmd, args = {}) {
  return page.evaluate(
    async ({ source, cmd, args }) => {
      window.__ipc ??= await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      return window.__ipc.invoke(cmd, args);
    },
    { source: ipcSource, cmd, args },
  );
}

/**
 * Fills the history with `count` text items through a backup import: one copy is exported, its
 * row repeated with its own ids, texts and times, and the file imported. Resolves with the texts,
 * newest first.
 */
export async function seedHistory(page, ipcSource, folder, count) {
  await simOneFrom(page, { op: "add_app", image: "seeder.exe" });
  await simOneFrom(page, { op: "copy", app: "seeder.exe", formats: { CF_UNICODETEXT: "seed" } });
  await eventually(async () => (await invokeIn(page, ipcSource, "item_count")) >= 1, "the seed copy");
  const exported = path.join(folder, "seed-export.json");
  const scope = { settings: false, shortcuts: false, history: true, pinned: true, trash: false, accounts: false, cards: false };
  await invokeIn(page, ipcSource, "export_backup", { scope, path: exported, passphrase: null, frontendSettings: null });
  const document = JSON.parse(readFileSync(exported, "utf8"));
  const [row] = document.items;
  const start = Date.parse("2026-01-01T00:00:00Z");
  const texts = [];
  document.items = Array.from({ length: count }, (_, n) => {
    const text = `seeded item ${String(n).padStart(4, "0")}`;
    texts.unshift(text);
    const data = Buffer.from(text, "utf8");
    return {
      ...row,
      id: randomUUID(),
      data: data.toString("base64"),
      text_preview: text,
      content_hash: createHash("sha256").update(data).digest("hex"),
      created_at: new Date(start + n * 60_000).toISOString().replace("Z", "+00:00"),
      byte_size: data.length,
    };
  });
  const seeded = path.join(folder, "seed-import.json");
  writeFileSync(seeded, JSON.stringify(document, null, 2));
  await invokeIn(page, ipcSource, "import_backup", { path: seeded, passphrase: null });
  return texts;
}
