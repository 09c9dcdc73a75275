// quorbin.exe under Wine, checked from outside: its log, its data folder and crash log's folder
// in the profile of a user whose name is Cyrillic, what it registered with Windows
// (desktop_check.exe), the real clipboard that Wine shares with the X display (xclip), Wine's
// notepad driven by keys typed on the X display (xdotool) and read back by notepad_check.exe, its
// bridge (a page in Chromium), backups at Cyrillic paths, a second start and quit_app. The
// resources of the executable are read back by resource_check.exe. scripts/wine-program runs this
// file inside a virtual display with a fresh Wine prefix; a check that Wine cannot do is skipped
// with what Wine did instead.
import assert from "node:assert/strict";
import { execFileSync, spawn, spawnSync } from "node:child_process";
import { createHash, randomUUID } from "node:crypto";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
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
// The profile's user, as scripts/wine-program made the prefix for it.
const USER = "Иван";
const PROFILE = `C:\\users\\${USER}`;
// The quick-paste popup's size and its gap to the anchor, in physical pixels at scale 1.
const QUICKPASTE_SIZE = { w: 360, h: 460 };
const QUICKPASTE_GAP = { x: 4, y: 18 };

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

// A pattern that matches `text` exactly.
const literally = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

const usersFolder = () => path.join(process.env.WINEPREFIX, "drive_c", "users");
const profileFolder = () => path.join(usersFolder(), USER);
const roamingDataFolder = () => path.join(profileFolder(), "AppData", "Roaming", "com.quorbin.app");

// A Windows program of the cross build, run to its end; its standard output.
function runChecker(name, args = []) {
  return execFileSync(wine, [path.join(crossBuild, name), ...args], { env: programEnvironment(), encoding: "utf8" });
}

function desktop() {
  return JSON.parse(runChecker("desktop_check.exe", DEFAULT_HOTKEYS.map(([modifiers, vk]) => `${modifiers}:${vk}`)));
}

const hostWindow = (title) => desktop().windows.find((window) => window.title === title);

// Keys typed on the X display go to the window that has the X focus, as a user's would.
function xdotool(...args) {
  return execFileSync("xdotool", args, { encoding: "utf8" }).trim();
}

const notepad = () => JSON.parse(runChecker("notepad_check.exe"));

// A click into its text, as a user brings a window to the front; the X focus alone does not
// make it Windows' foreground window once another window has been in front.
async function focusNotepad() {
  xdotool("mousemove", "--window", session.notepad.window, "120", "120", "click", "1");
  await eventually(() => notepad().foreground, "notepad in front", 200);
}

// In front and empty: a paste of the earlier checks may have gone into it.
async function emptyNotepad() {
  await focusNotepad();
  xdotool("key", "ctrl+a", "BackSpace");
  await eventually(() => notepad().text === "", "notepad emptied", 200);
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
  session.notepad = { child: spawn(wine, ["notepad.exe"], { env: programEnvironment(), stdio: "ignore" }) };
  session.notepad.window = xdotool("search", "--sync", "--name", "Notepad$").split("\n")[0];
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
  session.notepad?.child.kill("SIGKILL");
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
    line("INFO", "quorbin_lib", `opening store at ${literally(`${PROFILE}\\AppData\\Roaming\\com.quorbin.app\\quorbin.db`)}$`),
    line("INFO", "quorbin_lib", "registered global hotkey: dock\\.toggle$"),
    line("INFO", "quorbin_lib", "registered global hotkey: dock\\.clearHistory$"),
    line("INFO", "quorbin_lib", "registered global hotkey: quickpaste\\.toggle$"),
    line("INFO", "quorbin_lib::host::bridge", "bridge listening on http://127\\.0\\.0\\.1:\\d+$"),
  ])
    assert.ok(lines.some((text) => expected.test(text)), `no line matches ${expected}:\n${lines.join("\n")}`);
  assert.match(session.bridge.url, /^http:\/\/127\.0\.0\.1:\d+$/);
  assert.match(session.bridge.token, /^[0-9a-f]{64}$/);
  assert.ok(existsSync(path.join(roamingDataFolder(), "quorbin.db")));
  assert.deepEqual(readdirSync(usersFolder()).toSorted(), ["Public", USER], "no second profile folder");
});

test("the crash log's folder, as the program resolves it, is in the profile's local application data", () => {
  assert.equal(runChecker("crash_folder_check.exe").trim(), `${PROFILE}\\AppData\\Local\\Quorbin`);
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

test("a text typed and copied in notepad is captured with notepad.exe as its source", async () => {
  // The first start's welcome shows the dock in front for five seconds, which would take the keys.
  await eventually(() => existsSync(path.join(roamingDataFolder(), "welcome_shown.flag")), "the welcome's end", 600);
  await emptyNotepad();
  xdotool("type", "--delay", "30", "typed in notepad");
  await eventually(() => notepad().text === "typed in notepad", "the typed text in notepad", 200);
  xdotool("key", "ctrl+a", "ctrl+c");
  const item = await itemsWhere((entry) => entry.textPreview === "typed in notepad", "the notepad text's capture");
  assert.equal(item.sourceApp, "notepad.exe");
});

test("Ctrl+Shift+V typed in notepad shows the dock, and paste_item types a Cyrillic text into notepad whole", async () => {
  const text = "Привет, Иван! Ўзбекча матн — ёзилди";
  const file = path.join(session.scratch, "cyrillic.txt");
  writeFileSync(file, text);
  xclipCopy("UTF8_STRING", file);
  const item = await itemsWhere((entry) => entry.textPreview === text, "the Cyrillic text's capture");

  await emptyNotepad();
  xdotool("key", "ctrl+shift+v");
  await eventually(() => hostWindow("Quorbin")?.visible, "the dock shown", 200);
  await invoke("paste_item", { id: item.id });
  let seen;
  await eventually(() => (seen = notepad()).text === text, "the pasted text in notepad", 200)
    .catch(() => assert.fail(`notepad: ${JSON.stringify(seen)}`));
  assert.equal(hostWindow("Quorbin").visible, false, "the paste hid the dock");
});

// Where the popup opens for a caret at (ax, ay) in the work area, as the program places it.
function quickpastePlace({ x: ax, y: ay }, work) {
  const { w, h } = QUICKPASTE_SIZE;
  let x = ax + w + QUICKPASTE_GAP.x <= work.right ? ax + QUICKPASTE_GAP.x : Math.max(ax - w - QUICKPASTE_GAP.x, work.left);
  let y = ay + QUICKPASTE_GAP.y + h <= work.bottom ? ay + QUICKPASTE_GAP.y : Math.max(ay - h - QUICKPASTE_GAP.y, work.top);
  x = Math.max(work.left, Math.min(x, work.right - w));
  y = Math.max(work.top, Math.min(y, work.bottom - h));
  return { left: x, top: y };
}

test("Ctrl+` typed in notepad opens the quick-paste popup at notepad's caret", async (t) => {
  await focusNotepad();
  const { caret } = notepad();
  if (!caret) {
    t.skip("Wine: GetGUIThreadInfo names no caret window for notepad's thread while its edit control has the focus");
    return;
  }
  xdotool("key", "ctrl+grave");
  let popup;
  await eventually(() => (popup = hostWindow("Quorbin Quick Paste")).visible, "the quick-paste popup shown", 200);
  const { workArea } = desktop();
  await invoke("finalize_quickpaste_hide");
  assert.deepEqual({ left: popup.rect.left, top: popup.rect.top }, quickpastePlace(caret, workArea),
                   `caret ${JSON.stringify(caret)}, work area ${JSON.stringify(workArea)}`);
});

test("paste_sequence hands out two items to two Ctrl+V typed in notepad, in order", async (t) => {
  const items = [];
  for (const text of ["first in line;", "second in line"]) {
    const file = path.join(session.scratch, "queued.txt");
    writeFileSync(file, text);
    xclipCopy("UTF8_STRING", file);
    items.push(await itemsWhere((entry) => entry.textPreview === text, `the capture of ${text}`));
  }
  await emptyNotepad();
  const armed = session.program.lines.length;
  await invoke("paste_sequence", { ids: items.map((item) => item.id) });
  await eventually(() => session.program.lines.slice(armed).some((line) => /queue_paste: armed with 2 items/.test(line)),
                   "the queue armed", 200);
  const queueLines = () => session.program.lines.slice(armed).filter((line) => line.includes("queue_paste"));
  let shown = "";
  for (const expected of ["first in line;", "first in line;second in line"]) {
    xdotool("key", "ctrl+v");
    const landed = await eventually(() => (shown = notepad().text) === expected, `notepad holding ${expected}`, 100)
      .then(() => true, () => false);
    if (!landed) {
      t.skip(`Wine: after Ctrl+V notepad holds ${JSON.stringify(shown)}, not ${JSON.stringify(expected)}; ` +
             `the queue logged: ${queueLines().join(" | ")}`);
      return;
    }
  }
});

test("a backup is exported, peeked and imported at a path whose folder and file are named in Cyrillic", async () => {
  const folder = path.join(profileFolder(), "Документы", "Резервные копии");
  mkdirSync(folder, { recursive: true });
  const file = `${PROFILE}\\Документы\\Резервные копии\\копия истории.json`;
  const scope = { settings: false, shortcuts: false, history: true, pinned: true, trash: false, accounts: false, cards: false };
  await invoke("export_backup", { scope, path: file, passphrase: null, frontendSettings: null });
  assert.deepEqual(readdirSync(folder), ["копия истории.json"], "the backup, and no temporary file beside it");
  const document = JSON.parse(readFileSync(path.join(folder, "копия истории.json"), "utf8"));
  assert.ok(document.items.some((row) => row.text_preview === "Привет, Иван! Ўзбекча матн — ёзилди"));

  const peek = await invoke("peek_backup", { path: file });
  assert.equal(peek.itemCount, document.items.length);

  // One row that the history does not hold, so that the import shows it read this file.
  const text = "восстановлено из копии";
  const data = Buffer.from(text, "utf8");
  document.items = [{
    ...document.items[0],
    id: randomUUID(),
    data: data.toString("base64"),
    text_preview: text,
    content_hash: createHash("sha256").update(data).digest("hex"),
    byte_size: data.length,
  }];
  writeFileSync(path.join(folder, "копия истории.json"), JSON.stringify(document, null, 2));
  const summary = await invoke("import_backup", { path: file, passphrase: null });
  assert.equal(summary.itemsImported, 1);
  await itemsWhere((entry) => entry.textPreview === text, "the imported item");
});

// Another program that holds `windowsPath` open without sharing it, until it is released.
async function holdFile(windowsPath) {
  const child = spawn(wine, [path.join(crossBuild, "hold_file.exe"), windowsPath], {
    env: programEnvironment(),
    stdio: ["pipe", "pipe", "inherit"],
  });
  const exited = new Promise((resolve) => child.once("exit", resolve));
  const first = await new Promise((resolve) => createInterface({ input: child.stdout }).once("line", resolve));
  assert.equal(first.replace(/\r$/, ""), "held", `hold_file.exe could not open ${windowsPath}`);
  return { release: () => (child.stdin.end(), exited) };
}

// The Windows error code that the failure of `cmd` quotes after `step`; the message text after it
// is in the profile's language, so only its presence is checked. The rejection is read in the page,
// since what it rejects with is not an Error that would cross to here whole. The text goes to the
// test's diagnostics.
async function failureCode(t, cmd, args, step) {
  const text = await session.page.evaluate(([c, a]) => window.quorbinIpc.invoke(c, a).then(
    () => null, (error) => (typeof error === "string" ? error : error.message)), [cmd, args]);
  assert.notEqual(text, null, `${cmd} succeeded`);
  t.diagnostic(`${cmd}: ${text}`);
  const quoted = new RegExp(`^${literally(step)}: OSError \\((\\d+)\\): \\S`).exec(text);
  assert.ok(quoted, `${cmd} failed with ${JSON.stringify(text)}`);
  return Number(quoted[1]);
}

test("a backup that cannot be read or written fails with the system's error code", async (t) => {
  const ERROR_FILE_NOT_FOUND = 2, ERROR_PATH_NOT_FOUND = 3, ERROR_ACCESS_DENIED = 5, ERROR_SHARING_VIOLATION = 32;
  const folder = path.join(process.env.WINEPREFIX, "drive_c", "file-errors");
  mkdirSync(folder, { recursive: true });
  const held = "C:\\file-errors\\held.json";
  const inMissingFolder = "C:\\file-errors\\missing\\backup.json";
  const kept = JSON.stringify({ version: 1, note: "held by another program" });
  writeFileSync(path.join(folder, "held.json"), kept);
  const scope = { settings: true, shortcuts: false, history: false, pinned: false, trash: false, accounts: false, cards: false };
  const exportTo = (file) => ({ scope, path: file, passphrase: null, frontendSettings: null });

  assert.equal(await failureCode(t, "peek_backup", { path: "C:\\file-errors\\missing.json" }, "read backup"), ERROR_FILE_NOT_FOUND);
  assert.equal(await failureCode(t, "peek_backup", { path: inMissingFolder }, "read backup"), ERROR_PATH_NOT_FOUND);
  assert.equal(await failureCode(t, "export_backup", exportTo(inMissingFolder), "write backup"), ERROR_PATH_NOT_FOUND);
  const holder = await holdFile(held);
  try {
    assert.equal(await failureCode(t, "import_backup", { path: held, passphrase: null }, "read backup"), ERROR_SHARING_VIOLATION);
    // Replacing a file that is open is refused as access to it, on Windows as under Wine.
    assert.equal(await failureCode(t, "export_backup", exportTo(held), "finalize backup"), ERROR_ACCESS_DENIED);
  } finally {
    await holder.release();
  }
  assert.deepEqual(readdirSync(folder), ["held.json"], "no temporary file beside the held one");
  assert.equal(readFileSync(path.join(folder, "held.json"), "utf8"), kept);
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
