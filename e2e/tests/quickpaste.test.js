// The quick-paste popup as a person uses it: the hot key in an editor with a caret, typing to
// narrow the list, a digit or Enter to paste into the editor, Escape to close, and another Enter
// after a paste that failed.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { admittedPage, eventually, useProgramAndBrowser } from "./harness.js";
import { invokesOf, ipcGate, recordInvokes } from "./invokes.js";
import { simOneFrom, untilIdle } from "./sim.js";

const session = useProgramAndBrowser();
const MOD_CONTROL = 0x0002;
const VK_OEM_3 = 0xc0; // the ` key
const EDITOR = "editor.exe";
const texts = ["alpha one", "beta two", "gamma three"];

let dock;
let popup;
let popupInvokes;
let popupFaults;
const sim = (op) => simOneFrom(dock, op);

async function popupWindow() {
  const windows = await sim({ op: "windows" });
  return windows.find((w) => w.label === "quickpaste");
}

async function pastedTexts() {
  const pastes = await sim({ op: "pastes", app: EDITOR });
  return pastes.map((paste) => Buffer.from(paste.base64, "base64").toString("utf16le").replace(/\0+$/, ""));
}

const rowTexts = () => popup.locator("[data-qp-row]").allInnerTexts();

// The hot key is pressed once the program has heard the editor come back after the last paste:
// heard after the show, that focus change would hide the popup again.
async function openPopup() {
  await untilIdle(dock);
  assert.equal(await sim({ op: "press_hotkey", modifiers: MOD_CONTROL, vk: VK_OEM_3 }), true, "the hot key was taken");
  await eventually(async () => (await popupWindow())?.visible, "the popup window showing");
  await popup.locator('[data-view="quickpaste"][data-shown="true"]').waitFor();
  // The search field takes the focus on the next frame.
  await eventually(() => popup.evaluate(() => document.activeElement?.tagName === "INPUT"), "the search field focused");
}

// Set up once, by the first test that needs it: after the session's program and browser started.
let prepared;
const ready = () => (prepared ??= prepare());

async function prepare() {
  dock = await admittedPage(session.chrome.context, session.program);
  await sim({ op: "monitors", monitors: [{ rect: [0, 0, 1920, 1080], work: [0, 0, 1920, 1040], scale: 1 }] });
  await sim({ op: "add_app", image: EDITOR, title: "Editor", rect: [200, 150, 1000, 750] });
  popup = await session.chrome.context.newPage();
  popupInvokes = recordInvokes(popup);
  popupFaults = await ipcGate(popup);
  await popup.goto(`${session.program.url}/w/quickpaste/index.html?window=quickpaste`);
  // Oldest first: the newest capture leads the list. Each copy settles before the next, as a
  // person's copies do; the popup follows the history live.
  for (const [count, text] of [...texts].reverse().entries()) {
    assert.equal(await sim({ op: "copy", app: EDITOR, formats: { CF_UNICODETEXT: text } }), true);
    await eventually(async () => (await rowTexts()).length === count + 1, `the popup listing "${text}"`);
  }
}

test("the hot key shows the popup beside the caret, and a digit pastes its row into the editor", async () => {
  await ready();
  await sim({ op: "focus", app: EDITOR });
  await sim({ op: "set_caret", app: EDITOR, rect: [100, 80, 102, 98] });
  await openPopup();
  const rect = (await popupWindow()).rect;
  // The caret's bottom left corner on the screen is (300, 248): 4 px right of it and 18 px below.
  assert.deepEqual(rect, [304, 266, 304 + 360, 266 + 460]);
  assert.deepEqual(
    (await rowTexts()).map((row) => row.replace(/\s+/g, " ").trim()),
    ["1 alpha one", "2 beta two", "3 gamma three"],
  );
  await expectNoSeriousViolations(popup, "the open popup");
  await popup.bringToFront();
  await popup.keyboard.press("2");
  await eventually(async () => (await pastedTexts()).includes("beta two"), "the second row pasted into the editor");
  assert.equal((await popupWindow()).visible, false, "the paste hid the popup at once");
  assert.equal(await popup.locator("input").inputValue(), "", "the digit was not typed into the search");
});

test("typing narrows the list and marks the match; Enter pastes the chosen row", async () => {
  await ready();
  await sim({ op: "focus", app: EDITOR });
  await openPopup();
  await popup.keyboard.type("amm");
  await eventually(async () => (await rowTexts()).length === 1, "the list narrowed to one row");
  assert.equal(await popup.locator("[data-qp-row] mark").innerText(), "amm");
  // While searching the rows carry no numbers and digits are typed.
  await popup.keyboard.press("1");
  assert.equal(await popup.locator("input").inputValue(), "amm1");
  await eventually(async () => (await rowTexts()).length === 0, "no row matching");
  assert.equal(await popup.getByText("No matches").count(), 1);
  await popup.getByRole("button", { name: "Clear search" }).click();
  await eventually(async () => (await rowTexts()).length === 3, "every row back");
  await popup.keyboard.press("ArrowDown");
  await popup.keyboard.press("ArrowDown");
  await popup.keyboard.press("Enter");
  await eventually(async () => (await pastedTexts()).includes("gamma three"), "the third row pasted");
  assert.equal((await popupWindow()).visible, false);
});

test("Escape closes the popup through its closing animation and the shell's final hide", async () => {
  await ready();
  await sim({ op: "focus", app: EDITOR });
  await sim({ op: "clear_journal" });
  await openPopup();
  await popup.keyboard.press("Escape");
  await eventually(async () => (await popupWindow()).visible === false, "the popup window hidden");
  assert.equal(await popup.locator('[data-view="quickpaste"]').getAttribute("data-shown"), "false");
  const pasted = await pastedTexts();
  assert.deepEqual(pasted.filter((text) => texts.includes(text)), ["beta two", "gamma three"], "Escape pasted nothing");
});

test("two quick Enters paste the chosen row into the editor once", async () => {
  await ready();
  await sim({ op: "focus", app: EDITOR });
  await openPopup();
  const pastedBefore = (await pastedTexts()).length;
  const from = popupInvokes.length;
  const pasteSequence = () => invokesOf(popupInvokes, ["finalize_quickpaste_hide", "paste_item"], from);
  const pasteItems = () => pasteSequence().filter((invoke) => invoke.cmd === "paste_item");
  await popup.keyboard.press("Enter");
  await popup.keyboard.press("Enter");
  // Settled: every hide and paste the page asked for is answered, each hide was followed by its
  // paste, and the editor has received every paste the program took.
  await eventually(async () => {
    const sequence = pasteSequence();
    const pastes = pasteItems().length;
    return (
      pastes > 0 &&
      sequence.every((invoke) => invoke.answer === "resolve") &&
      sequence.length === 2 * pastes &&
      (await pastedTexts()).length - pastedBefore === pastes
    );
  }, "the paste reaching the editor");
  assert.equal(pasteItems().length, 1, "one paste for the showing");
  assert.deepEqual((await pastedTexts()).slice(pastedBefore), ["alpha one"]);
  assert.equal((await popupWindow()).visible, false);
});

test("a paste whose hide failed leaves the popup up, and the next Enter pastes the row", async () => {
  await ready();
  await sim({ op: "focus", app: EDITOR });
  await openPopup();
  const pastedBefore = (await pastedTexts()).length;
  popupFaults.failNext("finalize_quickpaste_hide", "the popup could not be hidden");
  const failureLogged = new Promise((resolve) => popup.on("console", (message) => message.text().startsWith("quickpaste paste failed") && resolve()));
  await popup.keyboard.press("Enter");
  await failureLogged;
  assert.equal((await popupWindow()).visible, true, "the popup is still up");
  assert.equal((await pastedTexts()).length, pastedBefore, "nothing was pasted");
  await popup.keyboard.press("Enter");
  await eventually(async () => (await pastedTexts()).length > pastedBefore, "the second Enter's paste");
  assert.deepEqual((await pastedTexts()).slice(pastedBefore), ["alpha one"]);
  assert.equal((await popupWindow()).visible, false);
});
