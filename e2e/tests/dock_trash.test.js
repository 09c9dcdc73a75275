// Moving cards to the trash and back: Delete with its toast and Undo, the trash chip, restore and
// purge, and Clear history behind its question, with the strip's keys inert behind a dialog.
import assert from "node:assert/strict";
import { test } from "node:test";

import { eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { cardTexts, copyFrom, invokeIn, openDock, showDock } from "./dock.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
let dock;
const ipcSource = pageModuleSource("bridge/ipc.ts");

const cardsShowing = (page, count, what) => eventually(async () => (await cardTexts(page)).length === count, what);

test("Delete moves the card to the trash with a \"Moved to trash\" toast whose Undo brings it back", async () => {
  dock = await openDock(session);
  const { page, toasts } = dock;
  await simOneFrom(page, { op: "add_app", image: "editor.exe" });
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  for (const text of ["keep me", "drop me", "pin me"]) await copyFrom(page, "editor.exe", { CF_UNICODETEXT: text });
  await showDock(page);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Delete");
  await cardsShowing(page, 2, "the card leaving the history");
  assert.equal(await page.locator('[data-selected="1"]').getAttribute("data-idx"), "0", "the cursor moves to the previous card");
  await eventually(async () => toasts.some((toast) => toast.kind === "delete"), "the delete toast");
  const toast = toasts.find((entry) => entry.kind === "delete");
  assert.equal(toast.title, "Moved to trash");
  assert.equal(toast.subtitle, "drop me");
  assert.equal(toast.action.label, "Undo");
  assert.equal(toast.action.command, "restore_item");
  assert.deepEqual(toast.action.successNotify, { kind: "restore", title: "Restored", subtitle: "drop me" });

  // The toast window runs the Undo command; the history change brings the card back.
  await invokeIn(page, ipcSource, toast.action.command, toast.action.args);
  await page.keyboard.press("F5");
  await cardsShowing(page, 3, "the card coming back");
  assert.deepEqual((await cardTexts(page)).map((text) => text.trim()), ["pin me", "drop me", "keep me"]);
});

test("the trash chip shows the trashed card; R restores it and Delete there purges at once", async () => {
  const { page, toasts } = dock;
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Delete");
  await cardsShowing(page, 2, "the last card leaving the history");
  await page.keyboard.press("Delete");
  await cardsShowing(page, 1, "the card before it leaving too");
  await eventually(async () => (await page.locator('[data-chip="trash"]').textContent()) === "Trash· 2", "the trash count");
  await page.click('[data-chip="trash"]');
  await cardsShowing(page, 2, "the trash view");
  assert.match(await page.locator('[data-testid="trash-banner"]').textContent(), /^2 items in trash\. Restore or delete forever\./);
  // Most recently trashed first.
  assert.deepEqual((await cardTexts(page)).map((text) => text.trim()), ["drop me", "keep me"]);
  await page.keyboard.press("r");
  await cardsShowing(page, 1, "the restore");
  await eventually(async () => toasts.some((toast) => toast.kind === "restore" && toast.subtitle === "drop me"), "the restore toast");
  await page.keyboard.press("Delete");
  await eventually(async () => (await page.locator('[data-testid="strip-empty"]').textContent()).startsWith("Trash is empty"), "the purge");
  await eventually(async () => toasts.some((toast) => toast.kind === "purge" && toast.title === "Deleted permanently" && toast.subtitle === "keep me"), "the purge toast");
  await page.click('[data-chip="trash"]');
  assert.deepEqual((await cardTexts(page)).map((text) => text.trim()), ["pin me", "drop me"]);
});

test("Clear history asks first, the strip's keys do nothing behind the question, and it moves the unpinned cards to the trash", async () => {
  const { page, toasts } = dock;
  await page.keyboard.press("p");
  await eventually(async () => toasts.some((toast) => toast.kind === "pin"), "the pin");
  await page.getByRole("button", { name: "More options" }).click();
  await page.getByRole("menuitem", { name: /Clear history/ }).click();
  const dialog = page.getByRole("alertdialog", { name: "Clear history?" });
  await dialog.waitFor();
  // The question takes the focus onto its confirm button, where Space is the button's own key.
  await eventually(() => dialog.getByRole("button", { name: "Clear history" }).evaluate((button) => button === document.activeElement), "the confirm button focused");
  // Behind the dialog: Delete, a digit and the arrows reach no card.
  for (const key of ["Delete", "ArrowRight", "2"]) await page.keyboard.press(key);
  assert.equal((await cardTexts(page)).length, 2);
  assert.equal(await page.locator('[data-testid="queue-banner"]').count(), 0);
  assert.equal(await page.locator('[data-selected="1"]').getAttribute("data-idx"), "0");
  await page.keyboard.press("Enter");
  await cardsShowing(page, 1, "the unpinned card leaving");
  assert.deepEqual((await cardTexts(page)).map((text) => text.trim()), ["pin me"]);
  await eventually(async () => toasts.some((toast) => toast.kind === "clearHistory" && toast.title === "History moved to trash"), "the clear toast");
  await page.click('[data-chip="trash"]');
  await cardsShowing(page, 1, "the cleared card in the trash");
  await page.close();
});
