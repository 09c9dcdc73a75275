// A system-wide combination that the shell refuses, recorded in the settings window as a person
// would: the row goes back to the combination that works and keeps showing it when another
// shortcut changes next and after the program starts again, and the simulated desktop's keyboard
// tells what each combination opens.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { dockShows, mainWindow, openDock, recordEvents } from "./dock.js";
import { admit, eventually, startBrowser, startProgram } from "./harness.js";
import { invokesOf, recordInvokes } from "./invokes.js";
import { invokeIn, loadBridge, windowVisible } from "./settingsPages.js";
import { simOneFrom, untilIdle } from "./sim.js";

const session = {};
before(async () => {
  session.chrome = await startBrowser();
});
after(async () => {
  try {
    await session.chrome?.stop();
  } finally {
    await session.program?.stop();
  }
});

// The hot-key modifier bits and virtual keys of the simulated desktop.
const MOD_ALT = 1;
const MOD_CONTROL = 2;
const MOD_SHIFT = 4;
const VK = { PRIOR: 0x21, DELETE: 0x2e, J: 0x4a, V: 0x56, BACKQUOTE: 0xc0 };

const refusals = [
  {
    what: "held by the dock's shortcut",
    row: "Quick Paste",
    id: "quickpaste.toggle",
    earlier: { keys: "Control+Alt+KeyJ", combo: "Ctrl+Alt+J" },
    refused: "Control+Shift+KeyV",
    shown: "Ctrl + Alt + J",
    opens: [
      ["Ctrl+Alt+J", MOD_CONTROL | MOD_ALT, VK.J, "quick paste"],
      ["Ctrl+Shift+V", MOD_CONTROL | MOD_SHIFT, VK.V, "dock"],
      ["Ctrl+`", MOD_CONTROL, VK.BACKQUOTE, "nothing"],
    ],
  },
  {
    what: "with a key the shell does not know",
    row: "Clear History",
    id: "dock.clearHistory",
    earlier: null,
    refused: "Control+Shift+PageUp",
    shown: "Ctrl + Shift + Delete",
    opens: [
      ["Ctrl+Shift+Delete", MOD_CONTROL | MOD_SHIFT, VK.DELETE, "the Clear history question"],
      ["Ctrl+Shift+PageUp", MOD_CONTROL | MOD_SHIFT, VK.PRIOR, "nothing"],
    ],
  },
];

const comboButton = (settings, row) => settings.getByRole("button", { name: new RegExp(`^${row} `) });

// The settings window's page on its Shortcuts section, with its invokes and the shortcut maps it
// hears recorded, and then the dock's page with the bridge loaded. The settings window opens
// alone on an empty local storage, so that the map stored there tells that it has laid the
// shell's map over the defaults.
async function openPages() {
  const settings = await session.chrome.context.newPage();
  const invokes = recordInvokes(settings);
  const heardMaps = recordEvents(settings, "quorbin-shortcuts-changed");
  await admit(session.chrome.context, session.program);
  await settings.setViewportSize({ width: 920, height: 640 });
  await settings.goto(`${session.program.url}/w/settings/index.html?window=settings`);
  await eventually(() => settings.evaluate(() => localStorage.getItem("quorbin.shortcuts") !== null), "the settings window holding the shell's map");
  await settings.getByRole("navigation").getByRole("button", { name: "Shortcuts" }).click();
  const { page: dock } = await openDock(session);
  await loadBridge(dock);
  return { dock, settings, invokes, heardMaps };
}

// Records `keys` on the row `row` and resolves with the shell's answer to the set_shortcut it sent.
async function record({ settings, invokes }, row, keys) {
  const before = invokesOf(invokes, ["set_shortcut"]).length;
  await comboButton(settings, row).first().click();
  await settings.getByRole("textbox", { name: row }).waitFor();
  await settings.keyboard.press(keys);
  let answer;
  await eventually(async () => (answer = invokesOf(invokes, ["set_shortcut"], 0)[before]?.answer) !== undefined, `${row}'s answer`);
  return answer;
}

async function closePages() {
  for (const page of session.chrome.context.pages()) await page.close();
}

// Presses the combination on the simulated desktop and waits for what it is expected to open,
// then closes that again.
async function pressAndExpect(dock, [name, modifiers, vk, opens]) {
  await untilIdle(dock);
  const shows = await dockShows(dock);
  const taken = await simOneFrom(dock, { op: "press_hotkey", modifiers, vk });
  assert.equal(taken, opens !== "nothing", `${name} ${taken ? "was" : "was not"} taken`);
  if (opens === "quick paste") {
    await eventually(() => windowVisible(dock, "quickpaste"), `${name} showing the quick-paste popup`);
    assert.equal((await mainWindow(dock)).visible, false, `${name} leaving the dock hidden`);
    await invokeIn(dock, "finalize_quickpaste_hide");
    await eventually(async () => !(await windowVisible(dock, "quickpaste")), "the popup hidden");
  } else if (opens === "dock" || opens === "the Clear history question") {
    await eventually(async () => (await mainWindow(dock)).visible && (await dockShows(dock)) > shows, `${name} showing the dock`);
    assert.equal(await windowVisible(dock, "quickpaste"), false, `${name} leaving the popup hidden`);
    if (opens !== "dock") {
      await dock.getByRole("alertdialog", { name: "Clear history?" }).waitFor();
      await dock.keyboard.press("Escape");
      await dock.getByRole("alertdialog").waitFor({ state: "detached" });
    }
    await invokeIn(dock, "finalize_dock_hide");
    await eventually(async () => !(await mainWindow(dock)).visible, "the dock hidden");
  }
}

// One row of the table: the refusal on a running program, then `next`; then the row's text, the
// shell's map and what each combination opens.
async function refuseThen(refusal, next) {
  let pages = await openPages();
  if (refusal.earlier) {
    assert.equal(await record(pages, refusal.row, refusal.earlier.keys), "resolve");
    assert.equal((await invokeIn(pages.dock, "get_shortcuts"))[refusal.id], refusal.earlier.combo);
  }
  assert.equal(await record(pages, refusal.row, refusal.refused), "reject");
  await eventually(async () => (await comboButton(pages.settings, refusal.row).textContent()) === refusal.shown, "the row rolled back");
  // What the shell keeps for the id: the text that works, or no entry, where the default works.
  const kept = refusal.earlier?.combo;

  if (next === "another shortcut changes next") {
    const heard = pages.heardMaps.length;
    assert.equal(await record(pages, "Copy", "KeyX"), "resolve");
    await eventually(async () => pages.heardMaps.length > heard, "the settings window hearing the shell's map");
    const map = pages.heardMaps.at(-1);
    assert.equal(map["card.copy"], "X");
    assert.equal(map[refusal.id], kept, "the map every window receives");
  } else {
    // Emptied for openPages; at start the shell's map wins over what local storage holds.
    await pages.settings.evaluate(() => localStorage.clear());
    await closePages();
    const { folder } = session.program;
    await session.program.end();
    session.program = await startProgram({ folder });
    pages = await openPages();
  }
  assert.equal((await invokeIn(pages.dock, "get_shortcuts"))[refusal.id], kept, "the shell's map");
  assert.equal(await comboButton(pages.settings, refusal.row).textContent(), refusal.shown, "the row's text");
  for (const press of refusal.opens) await pressAndExpect(pages.dock, press);
}

for (const refusal of refusals) {
  for (const next of ["another shortcut changes next", "the program starts again"]) {
    test(`${refusal.row}: a combination ${refusal.what} is refused, and ${next}`, async () => {
      session.program = await startProgram();
      try {
        await refuseThen(refusal, next);
      } finally {
        await closePages();
        await session.program.stop();
        session.program = undefined;
      }
    });
  }
}
