// quorbin.exe under Wine, checked from outside: its log, its data folder in the prefix, what it
// registered with Windows (desktop_check.exe), the real clipboard that Wine shares with the X
// display (xclip), its bridge (a page in Chromium), a second start and quit_app. The resources of
// the executable are read back by resource_check.exe. scripts/wine-program runs this file inside
// a virtual display with a fresh Wine prefix; a check that Wine cannot do is skipped with Wine's
// reason.
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { after, before, test } from "node:test";
import { fileURLToPath } from "node:url";

import { eventually, pageModuleSource, startBrowser } from "../tests/harness.js";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const crossBuild = process.env.QUORBIN_CROSS_BUILD ?? path.join(repo, "build", "cross");
const wine = "/usr/lib/wine/wine64";
const iconPng = path.join(repo, "ui", "public", "icon.png");
// The default hot keys as RegisterHotKey takes them: Ctrl+Shift+V, Ctrl+Shift+Delete, Ctrl+`.
const MOD_CONTROL = 0x2;
const MOD_SHIFT = 0x4;
const DEFAULT_HOTKEYS = [
  [MOD_CONTROL | MOD_SHIFT, 0x56],
  [MOD_CONTROL | MOD_SHIFT, 0x2e],
  [MOD_CONTROL, 0xc0],
];
const ERROR_HOTKEY_ALREADY_REGISTERED = 1409;
const STARTUP_SECONDS = 90;

// The program's environment: Wine gives the Windows process its own APPDATA and LOCALAPPDATA
// under the prefix, so none are passed from here.
function programEnvironment() {
  const env = { ...process.env, QUORBIN_BRIDGE_PORT: "0", QUORBIN_LOG: "info", NO_COLOR: "1" };
  delete env.APPDATA;
  delete env.LOCALAPPDATA;
  return env;
}

function startProgram() {
  const child = spawn(wine, [path.join(crossBuild, "quorbin.exe")], {
    env: programEnvironment(),
    stdio: ["ignore", "pipe", "inherit"],
  });
  const lines = [];
  const exited = new Promise((resolve) => child.once("exit", (code) => resolve(code)));
  createInterface({ input: child.stdout }).on("line", (line) => lines.push(line.replace(/\r$/, "")));
  return { child, lines, exited };
}

function roamingDataFolder() {
  const users = path.join(process.env.WINEPREFIX, "drive_c", "users");
  const user = readdirSync(users).find((name) => name !== "Public");
  return path.join(users, user, "AppData", "Roaming", "com.quorbin.app");
}

// A Windows program of the cross build, run to its end; its standard output.
function runChecker(name, args = []) {
  return execFileSync(wine, [path.join(crossBuild, name), ...args], { env: programEnvironment(), encoding: "utf8" });
}

function desktop() {
  return JSON.parse(runChecker("desktop_check.exe", DEFAULT_HOTKEYS.map(([modifiers, vk]) => `${modifiers}:${vk}`)));
}

// Puts `file` on the X display's clipboard as `target`; xclip serves it until another program
// takes the clipboard.
function xclipCopy(target, file) {
  const result = spawnSync("xclip", ["-selection", "clipboard", "-t", target, "-i", file], { stdio: "ignore" });
  assert.equal(result.status, 0, `xclip could not copy ${target}`);
}

function xclipRead() {
  return execFileSync("xclip", ["-selection", "clipboard", "-o"], { encoding: "utf8" });
}

// A 2 × 2 BMP file, 24 bits per pixel, bottom-up rows padded to four bytes.
function bmpFile() {
  const rows = 2, rowBytes = 8;
  const file = Buffer.alloc(54 + rows * rowBytes);
  file.write("BM", 0, "latin1");
  file.writeUInt32LE(file.length, 2);
  file.writeUInt32LE(54, 10);
  file.writeUInt32LE(40, 14);
  file.writeInt32LE(2, 18);
  file.writeInt32LE(2, 22);
  file.writeUInt16LE(1, 26);
  file.writeUInt16LE(24, 28);
  file.writeUInt32LE(rows * rowBytes, 34);
  for (let at = 54; at < file.length; at += rowBytes) Buffer.from([0, 0, 255, 0, 255, 0]).copy(file, at);
  return file;
}

const session = {};

before(async () => {
  session.scratch = mkdtempSync(path.join(tmpdir(), "quorbin-wine-"));
  session.program = startProgram();
  const setupDone = /registered global hotkey: quickpaste\.toggle|failed to register quickpaste hotkey/;
  await eventually(() => session.program.lines.some((line) => setupDone.test(line)), "the program's set-up",
                   STARTUP_SECONDS * 40);
  session.bridge = JSON.parse(readFileSync(path.join(roamingDataFolder(), "bridge.json"), "utf8"));
  session.chrome = await startBrowser();
  const { context } = session.chrome;
  await context.request.get(`${session.bridge.url}/?token=${session.bridge.token}`, { maxRedirects: 0 });
  session.page = await context.newPage();
  await session.page.goto(`${session.bridge.url}/w/main/index.html`);
  await session.page.evaluate(async (source) => {
    window.quorbinIpc = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
  }, pageModuleSource("bridge/ipc.ts"));
}, { timeout: (STARTUP_SECONDS + 60) * 1000 });

after(async () => {
  await session.chrome?.stop();
  if (session.program && session.program.child.exitCode === null) session.program.child.kill("SIGKILL");
  rmSync(session.scratch, { recursive: true, force: true });
});

function invoke(cmd, args = {}) {
  return session.page.evaluate(([c, a]) => window.quorbinIpc.invoke(c, a), [cmd, args]);
}

async function itemsWhere(match, what) {
  let items = [];
  await eventually(async () => {
    items = await invoke("list_items", { limit: 50 });
    return items.some(match);
  }, what, 400).catch((error) => assert.fail(`${error.message}; the items: ${JSON.stringify(items)}`));
  return items.find(match);
}

test("it logs its start-up lines and writes bridge.json under the prefix's roaming application data", () => {
  const line = (level, target, message) =>
    new RegExp(`^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{6}Z ${level.padStart(5)} ${target}: ${message}`);
  const lines = session.program.lines;
  for (const expected of [
    line("INFO", "quorbin_lib", "opening store at .*com\\.quorbin\\.app"),
    line("INFO", "quorbin_lib", "registered global hotkey: dock\\.toggle$"),
    line("INFO", "quorbin_lib", "registered global hotkey: dock\\.clearHistory$"),
    line("INFO", "quorbin_lib", "registered global hotkey: quickpaste\\.toggle$"),
    line("INFO", "quorbin_lib::host::bridge", "bridge listening on http://127\\.0\\.0\\.1:\\d+$"),
  ])
    assert.ok(lines.some((text) => expected.test(text)), `no line matches ${expected}:\n${lines.join("\n")}`);
  assert.match(session.bridge.url, /^http:\/\/127\.0\.0\.1:\d+$/);
  assert.match(session.bridge.token, /^[0-9a-f]{64}$/);
  assert.ok(existsSync(path.join(roamingDataFolder(), "quorbin.db")));
});

test("its four windows are hidden once the dock's page has settled, and its hot keys and tray icon are registered", async (t) => {
  let seen;
  await eventually(() => {
    seen = desktop();
    return seen.windows.length === 4 && seen.windows.every((window) => !window.visible);
  }, "four hidden windows", 400).catch(() => assert.fail(`the windows: ${JSON.stringify(seen.windows)}`));
  assert.equal(seen.tray, true, "the tray icon exists");
  const errors = seen.hotkeys.map((hotkey) => hotkey.error);
  if (errors.every((error) => error === 0)) {
    t.skip("Wine: RegisterHotKey lets a second process register a combination that another process holds");
    return;
  }
  assert.deepEqual(errors, DEFAULT_HOTKEYS.map(() => ERROR_HOTKEY_ALREADY_REGISTERED));
});

// Wine hands an X image/bmp on as CF_DIB, from which Windows makes the CF_BITMAP that the
// snapshot reader takes; image/png it hands on only as the registered format "PNG".
test("an image copied by an X program as image/bmp becomes an image item with a thumbnail", async () => {
  const bmp = path.join(session.scratch, "copied.bmp");
  writeFileSync(bmp, bmpFile());
  xclipCopy("image/bmp", bmp);
  const item = await itemsWhere((entry) => entry.textPreview === "Image · 2×2", "the image's capture");
  assert.equal(item.contentType, "image");
  assert.ok(item.thumbnailPath, "the image item has a thumbnail");
});

test("a text copied by an X program is captured, and paste_item puts it back where an X program reads it", async () => {
  const file = path.join(session.scratch, "copied.txt");
  writeFileSync(file, "copied on the X display");
  xclipCopy("UTF8_STRING", file);
  const item = await itemsWhere((entry) => entry.textPreview === "copied on the X display", "the text's capture");
  assert.equal(item.contentType, "plainText");

  writeFileSync(file, "something else");
  xclipCopy("UTF8_STRING", file);
  await itemsWhere((entry) => entry.textPreview === "something else", "the second text's capture");
  await invoke("paste_item", { id: item.id });
  await eventually(() => xclipRead() === "copied on the X display", "the pasted text on the X display", 400);
});

test("a second start hands over to the running one and exits with 0", () => {
  const second = spawnSync(wine, [path.join(crossBuild, "quorbin.exe")], {
    env: programEnvironment(),
    encoding: "utf8",
    timeout: 60_000,
  });
  assert.equal(second.status, 0, second.stdout);
  assert.doesNotMatch(second.stdout, /bridge listening/);
  assert.equal(session.program.child.exitCode, null, "the first start still runs");
});

test("the executable carries its icon group, version record and manifest", () => {
  const toWindows = (file) =>
    execFileSync(wine, ["winepath", "-w", file], { env: programEnvironment(), encoding: "utf8" }).trim();
  const result = spawnSync(wine, [path.join(crossBuild, "resource_check.exe"),
    toWindows(path.join(crossBuild, "quorbin.exe")), toWindows(iconPng)], { env: programEnvironment(), encoding: "utf8" });
  assert.equal(result.status, 0, result.stdout);
  assert.match(result.stdout, /^0 failed/m);
});

test("quit_app ends the process", async () => {
  // Not waited for: the reply may not outrun the ending.
  await session.page.evaluate(() => {
    window.quorbinIpc.invoke("quit_app").catch(() => {});
  });
  session.exitCode = await Promise.race([session.program.exited, new Promise((resolve) => setTimeout(resolve, 30_000, "timeout"))]);
  assert.notEqual(session.exitCode, "timeout", "the process still runs 30 s after quit_app");
});

test("quit_app's ending exits with code 0", () => {
  assert.equal(session.exitCode, 0);
});
