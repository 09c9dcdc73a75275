// Pasting from the dock into the application it was opened over: one card by the arrows and
// Enter or by its digit, and a queue built with Ctrl+click, handed out one Ctrl+V at a time.
import assert from "node:assert/strict";
import { test } from "node:test";

import { eventually, useProgramAndBrowser } from "./harness.js";
import { copyFrom, dockShows, mainWindow, openDock, pressDockToggle, showDock, untilDockShown, untilKeysFree, VK } from "./dock.js";
import { pastedTexts as editorPastes } from "./clipboard.js";
import { simOneFrom, untilIdle } from "./sim.js";

const session = useProgramAndBrowser();
let dock;

// The texts the editor read from the clipboard at each of its Ctrl+V, in order.
const pastedTexts = (page) => editorPastes(page, "editor.exe");

async function hidden(page) {
  await eventually(async () => !(await mainWindow(page)).visible, "the dock hiding for the paste");
}

test("the arrows and Enter paste the chosen card into the editor, and the dock hides", async () => {
  dock = await openDock(session, { gated: true });
  const { page } = dock;
  await simOneFrom(page, { op: "add_app", image: "editor.exe" });
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  for (const text of ["first line", "second line", "third line"]) await copyFrom(page, "editor.exe", { CF_UNICODETEXT: text });
  await showDock(page);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.locator('[data-selected="1"]').getAttribute("data-idx"), "2", "the cursor stops at the last card");
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("Enter");
  await hidden(page);
  await eventually(async () => (await pastedTexts(page)).length === 1, "the editor's paste");
  assert.deepEqual(await pastedTexts(page), ["second line"]);
});

test("a digit pastes that card of the list", async () => {
  const { page } = dock;
  await showDock(page);
  await untilKeysFree(page);
  await page.keyboard.press("3");
  await hidden(page);
  await eventually(async () => (await pastedTexts(page)).length === 2, "the editor's second paste");
  assert.deepEqual((await pastedTexts(page)).slice(1), ["first line"]);
});

test("a digit pressed in the shown dock pastes even when it reaches the page before the showing does", async () => {
  const { page, gate } = dock;
  // The content is still shown from the last paste; the showing's event is held back, as a busy
  // machine may deliver it after the key that the person pressed in the shown window.
  await untilIdle(page);
  const shows = await dockShows(page);
  gate.holdEvent("dock:show-trigger");
  await pressDockToggle(page);
  await eventually(async () => (await mainWindow(page)).visible, "the dock window showing");
  await eventually(() => gate.held() > 0, "the showing's event held back");
  await untilKeysFree(page);
  await page.keyboard.press("2");
  await hidden(page);
  await eventually(async () => (await pastedTexts(page)).length === 3, "the editor's third paste");
  assert.deepEqual((await pastedTexts(page)).slice(2), ["second line"]);
  assert.equal(await dockShows(page), shows, "the paste came before the page heard of the showing");
  gate.release();
  await untilDockShown(page, shows);
  assert.equal((await mainWindow(page)).visible, false, "the late showing leaves the dock hidden for the paste");
});

test("Ctrl+click queues cards with numbered badges; Enter hands them out one Ctrl+V at a time", async () => {
  const { page } = dock;
  await showDock(page);
  await page.locator('[data-idx="2"]').click({ modifiers: ["Control"] });
  await page.locator('[data-idx="0"]').click({ modifiers: ["Control"] });
  assert.equal(await page.getByRole("img", { name: "Queue position 1" }).locator("xpath=..").getAttribute("data-idx"), "2");
  assert.equal(await page.getByRole("img", { name: "Queue position 2" }).locator("xpath=..").getAttribute("data-idx"), "0");
  assert.match(await page.locator('[data-testid="queue-banner"]').textContent(), /^2 queued\. Press Enter to paste in order, Space to add \/ remove/);
  await untilKeysFree(page);
  await page.keyboard.press("Enter");
  await hidden(page);
  assert.equal(await page.locator('[data-testid="queue-banner"]').count(), 0, "the queue is emptied");
  const before = (await pastedTexts(page)).length;
  // The queue offers its next item once the editor has closed the clipboard after a paste; a
  // person types slower than that, so each Ctrl+V waits for it.
  const offers = async () => (await simOneFrom(page, { op: "journal", call: "EmptyClipboard" })).length;
  await eventually(async () => (await offers()) > 0, "the queue offering its first item");
  for (let n = 1; n <= 2; n++) {
    const offered = await offers();
    await simOneFrom(page, { op: "focus", app: "editor.exe" });
    await simOneFrom(page, { op: "press", vks: [VK.CONTROL, VK.V] });
    await eventually(async () => (await pastedTexts(page)).length === before + n, `Ctrl+V number ${n}`);
    if (n === 1) await eventually(async () => (await offers()) > offered, "the queue offering its next item");
  }
  assert.deepEqual((await pastedTexts(page)).slice(before), ["first line", "third line"]);
  await page.close();
});
