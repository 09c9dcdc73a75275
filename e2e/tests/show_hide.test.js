// Where the shell's show and hide meet the windows' pages, in the orders a person brings about: a
// page that connects after its window was shown, the first run's welcome for a browser that comes
// late, and a second start of the program.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { hideDock, loadSettleAnswered, mainWindow, MOD_CONTROL, pressDockToggle, showDock } from "./dock.js";
import { admit, eventually, startBrowser, startProgram, useProgramAndBrowser } from "./harness.js";
import { recordInvokes } from "./invokes.js";
import { simOneFrom, untilIdle } from "./sim.js";

const session = useProgramAndBrowser();
const VK_OEM_3 = 0xc0; // the ` key: Ctrl+` opens the quick-paste popup

// A page of the program's that is neither the dock's nor the popup's, for the /sim requests made
// before those pages exist.
async function openRemote(context, program) {
  await admit(context, program);
  const page = await context.newPage();
  await page.goto(`${program.url}/w/notifications/index.html?window=notifications`);
  return page;
}

async function windowOf(page, label) {
  const windows = await simOneFrom(page, { op: "windows" });
  return windows.find((window) => window.label === label);
}

// A window's page, its invokes recorded from its first one.
async function openPage(context, program, address) {
  const page = await context.newPage();
  const invokes = recordInvokes(page);
  await page.goto(`${program.url}${address}`);
  return { page, invokes };
}

const dockShown = (page) => page.waitForSelector('.dock-shell[data-visible="1"]');
const dockContentHidden = (page) => page.waitForSelector('.dock-shell[data-visible="0"]');

// The pages of the dock and the popup connect only after the shortcuts showed their windows, so
// these two run first, before any other test opens those pages.
test("a dock shown before its page connected shows its content once the page arrives, and its shortcut hides it", async () => {
  const remote = await openRemote(session.chrome.context, session.program);
  await pressDockToggle(remote);
  await eventually(async () => (await windowOf(remote, "main")).visible, "the dock window shown");

  const { page, invokes } = await openPage(session.chrome.context, session.program, "/w/main/index.html");
  await eventually(async () => loadSettleAnswered(invokes, "finalize_dock_hide"), "the dock's load-time settle answered");
  await dockShown(page);
  assert.equal((await mainWindow(page)).visible, true, "the load-time settle left the shown dock shown");

  await hideDock(page);
  await showDock(page);
  await hideDock(page);
  await Promise.all([page.close(), remote.close()]);
});

test("a quick-paste popup shown before its page connected is not blank, and Escape closes it", async () => {
  const remote = await openRemote(session.chrome.context, session.program);
  assert.equal(await simOneFrom(remote, { op: "press_hotkey", modifiers: MOD_CONTROL, vk: VK_OEM_3 }), true);
  await eventually(async () => (await windowOf(remote, "quickpaste")).visible, "the popup window shown");

  const { page, invokes } = await openPage(session.chrome.context, session.program, "/w/quickpaste/index.html?window=quickpaste");
  await eventually(async () => loadSettleAnswered(invokes, "finalize_quickpaste_hide"), "the popup's load-time settle answered");
  await page.locator('[data-view="quickpaste"][data-shown="true"]').waitFor();
  await eventually(() => page.evaluate(() => document.activeElement?.tagName === "INPUT"), "the search field focused");
  await page.keyboard.press("Escape");
  await page.locator('[data-view="quickpaste"][data-shown="false"]').waitFor();
  await eventually(async () => !(await windowOf(remote, "quickpaste")).visible, "the popup window hidden");
  await Promise.all([page.close(), remote.close()]);
});

test("a second start shows the running dock with its content, and Ctrl+Shift+V then hides it", async () => {
  const { page, invokes } = await openPage(session.chrome.context, session.program, "/w/main/index.html");
  await eventually(async () => loadSettleAnswered(invokes, "finalize_dock_hide"), "the dock's load-time settle answered");
  await dockContentHidden(page);
  await untilIdle(page);

  assert.equal(await session.program.startAgain(), 0, "the second start hands over and ends");
  await dockShown(page);
  await eventually(async () => (await mainWindow(page)).visible, "the dock window shown by the hand-over");

  await hideDock(page);
  assert.equal(invokes.filter((invoke) => invoke.cmd === "finalize_dock_hide" && !invoke.args?.atLoad).length, 1, "one hide, finished by the page");
  await showDock(page);
  await hideDock(page);
  await page.close();
});

test("a first run's welcome waits for the dock's page: shown 1.5 s after it loads, hidden 5 s later, and only then the marker", async () => {
  const program = await startProgram({ firstRun: true });
  const chrome = await startBrowser();
  try {
    await admit(chrome.context, program);
    const marker = path.join(program.dataFolder, "welcome_shown.flag");
    const markerText = () => {
      try {
        return readFileSync(marker, "utf8");
      } catch {
        return null;
      }
    };
    const { page, invokes } = await openPage(chrome.context, program, "/w/main/index.html");
    await eventually(async () => loadSettleAnswered(invokes, "finalize_dock_hide"), "the dock's load-time settle answered");
    const loaded = Date.now();
    assert.equal(markerText(), null, "no welcome has been shown yet");

    await page.waitForSelector('.dock-shell[data-visible="1"]', { timeout: 15_000 });
    const shown = Date.now();
    assert.ok(shown - loaded >= 1000, `the welcome showed ${shown - loaded} ms after the page loaded`);
    assert.equal((await mainWindow(page)).visible, true);
    assert.equal(markerText(), null, "the marker waits for the end of the welcome");

    await eventually(async () => !(await mainWindow(page)).visible, "the welcome hiding the dock", 800);
    // How long the dock stood shown, by the program's own calls: the page draws the show later
    // than the window shows, by as much as a loaded machine makes it, so the page's times are no
    // measure of it.
    const dock = `0x${(await mainWindow(page)).hwnd.toString(16)}, `;
    const calls = (await simOneFrom(page, { op: "journal", call: "ShowWindow" })).filter((call) => call.args.startsWith(dock));
    const show = calls.findIndex((call) => call.args !== `${dock}0`);
    const hide = calls.findIndex((call, i) => i > show && call.args === `${dock}0`);
    assert.ok(show >= 0 && hide > show, `the dock's ShowWindow calls: ${JSON.stringify(calls)}`);
    const shownFor = calls[hide].at_ms - calls[show].at_ms;
    assert.ok(shownFor >= 4990, `the welcome hid the dock ${shownFor} ms after it showed`);
    await eventually(async () => markerText() === "1", "the marker written");

    // Afterwards the dock behaves as always.
    await showDock(page);
    await hideDock(page);
    await page.close();
  } finally {
    try {
      await chrome.stop();
    } finally {
      await program.stop();
    }
  }
});
