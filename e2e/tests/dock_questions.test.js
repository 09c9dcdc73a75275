// The dock's questions as a person meets them: Enter answers as the focused button does, and a
// question asked while another is open waits behind it instead of replacing it.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { cardTexts, copyFrom, MOD_CONTROL, MOD_SHIFT, openDock, showDock } from "./dock.js";
import { eventually, useProgramAndBrowser } from "./harness.js";
import { simOneFrom, untilIdle } from "./sim.js";

const session = useProgramAndBrowser();
const APP = "notes.exe";
const VK_DELETE = 0x2e;
let dock;

const shownQuestion = (page) => page.getByRole("alertdialog").locator("h2").allTextContents();
const cardsShowing = (page, count, what) => eventually(async () => (await cardTexts(page)).length === count, what);

// Ctrl+Shift+Delete, the global shortcut: the shell shows the dock and asks it to clear the history.
async function pressClearHistory(page) {
  assert.equal(await simOneFrom(page, { op: "press_hotkey", modifiers: MOD_CONTROL | MOD_SHIFT, vk: VK_DELETE }), true, "the hot key was taken");
}

test("the shell's \"Clear history?\" asked while \"Delete forever?\" is open waits behind it and shows once the purge is answered", async () => {
  dock = await openDock(session);
  const { page, toasts } = dock;
  await simOneFrom(page, { op: "add_app", image: APP });
  for (const text of ["shopping list", "old draft", "older draft", "phone 555 0100"]) await copyFrom(page, APP, { CF_UNICODETEXT: text });
  await showDock(page);
  // Two drafts to the trash, both chosen there, and Delete: the purge asks first.
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Delete");
  await page.keyboard.press("Delete");
  await cardsShowing(page, 2, "the drafts leaving the history");
  await page.click('[data-chip="trash"]');
  await cardsShowing(page, 2, "the trash view");
  await page.locator('[data-idx="0"]').click({ modifiers: ["Control"] });
  await page.locator('[data-idx="1"]').click({ modifiers: ["Control"] });
  await page.keyboard.press("Delete");
  await page.getByRole("alertdialog", { name: "Delete forever?" }).waitFor();
  assert.equal(await page.getByRole("alertdialog").locator("p").textContent(), "2 items will be permanently deleted. This cannot be undone.");

  await pressClearHistory(page);
  // The page hears the shell's events in order: once the toast of a later copy is back, it has
  // heard the request too.
  await untilIdle(page);
  await simOneFrom(page, { op: "copy", app: APP, formats: { CF_UNICODETEXT: "copied after the request" } });
  await eventually(async () => toasts.some((toast) => toast.subtitle === "copied after the request"), "the later copy's toast");
  assert.deepEqual(await shownQuestion(page), ["Delete forever?"], "the question opened first stays in front");
  await expectNoSeriousViolations(page, "the purge question with another waiting");

  await page.getByRole("button", { name: "Delete forever" }).click();
  await eventually(async () => (await page.locator('[data-testid="strip-empty"]').count()) === 1, "the purge emptying the trash");
  await eventually(async () => toasts.some((toast) => toast.kind === "purge"), "the purge toast");
  await page.getByRole("alertdialog", { name: "Clear history?" }).waitFor();
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), "Clear history", "the next question takes the focus on its own button");
  await page.keyboard.press("Escape");
  assert.deepEqual(await shownQuestion(page), []);
  await page.click('[data-chip="trash"]');
  await cardsShowing(page, 3, "the history as it was, with the later copy");
});

test("Enter after a Tab to Cancel cancels \"Clear history?\"; with the focus on no button Enter clears", async () => {
  const { page, toasts } = dock;
  await pressClearHistory(page);
  await page.getByRole("alertdialog", { name: "Clear history?" }).waitFor();
  await page.keyboard.press("Shift+Tab");
  assert.equal(await page.evaluate(() => document.activeElement?.textContent), "Cancel");
  await page.keyboard.press("Enter");
  assert.deepEqual(await shownQuestion(page), [], "Enter on Cancel closed the question");
  assert.equal((await cardTexts(page)).length, 3, "and kept the history");
  assert.equal(toasts.filter((toast) => toast.kind === "clearHistory").length, 0);

  await pressClearHistory(page);
  await page.getByRole("alertdialog", { name: "Clear history?" }).waitFor();
  // A click on the question's text leaves the focus on no button.
  await page.getByRole("alertdialog").locator("p").click();
  assert.equal(await page.evaluate(() => document.activeElement?.tagName), "BODY");
  await page.keyboard.press("Enter");
  await eventually(async () => toasts.some((toast) => toast.kind === "clearHistory"), "the history cleared");
  await cardsShowing(page, 0, "every card gone to the trash");
  await page.close();
});
