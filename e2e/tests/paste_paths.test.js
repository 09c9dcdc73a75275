// Pastes that reach the editor whole, however the dock was opened and however fast the keys come:
// the dock shown from the tray's menu, a held Ctrl+V handing out a queue, and a long rich text
// pasted as plain text and from a queue.
import assert from "node:assert/strict";
import { test } from "node:test";

import { eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { copyFrom, invokeIn, mainWindow, openDock, showDock, untilKeysFree, VK } from "./dock.js";
import { pastedTexts as editorPastes } from "./clipboard.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
const ipcSource = pageModuleSource("bridge/ipc.ts");
let dock;
const QUEUED = ["queued one", "queued two", "queued three"];

// The texts the editor read from the clipboard at each of its Ctrl+V, in order.
const pastedTexts = (page) => editorPastes(page, "editor.exe");

// The pastes the editor makes after the `before` it had made already, once there are `count`.
async function nextPastes(page, before, count, what) {
  await eventually(async () => (await pastedTexts(page)).length >= before + count, what);
  return (await pastedTexts(page)).slice(before);
}

async function hidden(page) {
  await eventually(async () => !(await mainWindow(page)).visible, "the dock hiding for the paste");
}

// Queues the cards at `indexes` with Ctrl+click and starts the queue with Enter; resolves once the
// queue offers its first item.
async function startQueue(page, indexes) {
  await showDock(page);
  for (const index of indexes) await page.locator(`[data-idx="${index}"]`).click({ modifiers: ["Control"] });
  const offers = async () => (await simOneFrom(page, { op: "journal", call: "EmptyClipboard" })).length;
  const before = await offers();
  await untilKeysFree(page);
  await page.keyboard.press("Enter");
  await hidden(page);
  await eventually(async () => (await offers()) > before, "the queue offering its first item");
}

// Ctrl held while V repeats `times` times, the keyboard's fastest repeat apart, in one "type".
function heldCtrlV(times) {
  const keys = [{ vk: VK.CONTROL }];
  for (let n = 0; n < times; n++) {
    if (n > 0) keys.push({ pause_ms: 33 });
    keys.push({ vk: VK.V }, { vk: VK.V, up: true });
  }
  keys.push({ vk: VK.CONTROL, up: true });
  return keys;
}

test("after the tray's Show Quorbin, a paste from the dock reaches the editor that was in front", async () => {
  dock = await openDock(session);
  const { page } = dock;
  await simOneFrom(page, { op: "add_app", image: "editor.exe" });
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  // The next test's queue, copied before any paste: the monitor ignores a change within 250 ms of
  // the program's own clipboard write, and nothing a test can wait for marks that time's end.
  for (const text of QUEUED) await copyFrom(page, "editor.exe", { CF_UNICODETEXT: text });
  await copyFrom(page, "editor.exe", { CF_UNICODETEXT: "shown from the tray" });
  const [icon] = await simOneFrom(page, { op: "tray_icons" });
  await simOneFrom(page, { op: "choose_menu_item", text: "Show Quorbin" });
  assert.equal(await simOneFrom(page, { op: "click_tray", id: icon.id, button: "right" }), true);
  await page.waitForSelector('.dock-shell[data-visible="1"]');
  await eventually(async () => (await mainWindow(page)).visible, "the dock window showing");
  const before = (await pastedTexts(page)).length;
  await page.keyboard.press("1");
  await hidden(page);
  assert.deepEqual(await nextPastes(page, before, 1, "the editor's paste"), ["shown from the tray"]);
});

test("Ctrl held while V repeats hands out the next queued item at each repeat", async () => {
  const { page } = dock;
  // Copied by the test before, oldest first; the strip shows the newest first, after the tray's.
  await startQueue(page, [3, 2, 1]);
  const before = (await pastedTexts(page)).length;
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  await simOneFrom(page, { op: "type", keys: heldCtrlV(3) });
  assert.deepEqual(await nextPastes(page, before, 3, "three pastes"), QUEUED);
});

// A document as a word processor writes it: tables first, then about 5,000 characters of body
// with accented letters in code page 1252, \u characters with their fallbacks, and paragraphs.
function longRichText() {
  const paragraphs = [];
  const texts = [];
  for (let n = 1; n <= 40; n++) {
    const words = `paragraph ${n} of the caf\\'e9 report \\u8212? figures, notes and the \\{plan\\} for week ${n}, kept whole.`;
    paragraphs.push(`{\\f0\\fs22 ${words} ${"Lorem ipsum dolor sit amet. ".repeat(2)}}`);
    const shown = `paragraph ${n} of the caf\u00E9 report \u2014 figures, notes and the {plan} for week ${n}, kept whole.`;
    texts.push(`${shown} ${"Lorem ipsum dolor sit amet. ".repeat(2)}`);
  }
  const rtf =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}" +
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}{\\*\\generator Writer 7.2;}" +
    "{\\info{\\title Report}{\\author Ada}}\\pard\\plain " +
    paragraphs.join("\\par\r\n") +
    "}";
  return { rtf, text: texts.join("\r\n") };
}

test("a long rich text is pasted whole, without its tables, in plain-text mode and from a queue", async () => {
  const { page } = dock;
  const { rtf, text } = longRichText();
  assert.ok(text.length > 4800, `the body has ${text.length} characters`);
  await copyFrom(page, "editor.exe", { "Rich Text Format": rtf });
  await invokeIn(page, ipcSource, "set_paste_mode", { mode: 1 });
  await showDock(page);
  let before = (await pastedTexts(page)).length;
  await untilKeysFree(page);
  await page.keyboard.press("1");
  await hidden(page);
  const [plain] = await nextPastes(page, before, 1, "the plain-text paste");
  assert.equal(plain.length, text.length);
  assert.equal(plain, text);

  await invokeIn(page, ipcSource, "set_paste_mode", { mode: 0 });
  await startQueue(page, [0]);
  before = (await pastedTexts(page)).length;
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  await simOneFrom(page, { op: "type", keys: heldCtrlV(1) });
  const [queued] = await nextPastes(page, before, 1, "the queued paste");
  assert.equal(queued, text);
  await page.close();
});
