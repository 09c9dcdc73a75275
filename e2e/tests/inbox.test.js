// The expiring inbox as a person uses it: the bell turns red for items about to leave the history
// or the trash, and its panel keeps them.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { cardTexts, copyFrom, invokeIn, openDock, showDock } from "./dock.js";
import { eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
const ipcSource = pageModuleSource("bridge/ipc.ts");
const APP = "notes.exe";

const bell = (page) => page.getByRole("button", { name: "Items expiring soon" });
const section = (page, title) => page.getByRole("region", { name: title });

test("the bell turns red within the retention's threshold; Pin keeps a history item, Restore rescues a trashed one", async () => {
  const { page, toasts } = await openDock(session);
  await simOneFrom(page, { op: "add_app", image: APP });
  await showDock(page);
  await copyFrom(page, APP, { CF_UNICODETEXT: "leaving the trash soon" });
  await page.keyboard.press("Delete");
  await eventually(async () => (await page.locator("[data-idx]").count()) === 0, "the card moving to the trash");
  await copyFrom(page, APP, { CF_UNICODETEXT: "leaving the history soon" });
  assert.equal(await bell(page).getAttribute("data-expiring"), "0");

  // With one day of history and of trash, everything younger than a day falls within the two-day threshold.
  await invokeIn(page, ipcSource, "set_history_retention_days", { days: 1 });
  await invokeIn(page, ipcSource, "set_trash_retention_days", { days: 1 });
  await eventually(async () => (await bell(page).getAttribute("data-expiring")) === "2", "the bell counting both items");
  assert.equal(await bell(page).evaluate((button) => getComputedStyle(button).color), "rgb(229, 70, 70)");

  await bell(page).click();
  const panel = page.getByRole("dialog", { name: "Expiring soon" });
  await panel.waitFor();
  const active = section(page, "Moving to trash soon");
  const trash = section(page, "Permanently deleting soon");
  assert.match(await active.textContent(), /leaving the history soon.*1 day left/);
  assert.match(await trash.textContent(), /leaving the trash soon.*1 day left/);
  await expectNoSeriousViolations(page, "the inbox panel");

  await active.getByRole("button", { name: "Pin" }).click();
  await eventually(async () => (await active.count()) === 0, "the pinned item leaving the inbox");
  await eventually(async () => toasts.some((toast) => toast.kind === "pin" && toast.title === "Pinned"), "the Pinned toast");
  const pinned = await invokeIn(page, ipcSource, "list_items", { limit: 10 });
  assert.deepEqual(
    pinned.map((item) => [item.textPreview, item.isPinned]),
    [["leaving the history soon", true]],
  );

  await trash.getByRole("button", { name: "Restore" }).click();
  await eventually(async () => (await trash.count()) === 0, "the restored item leaving the inbox");
  await eventually(async () => toasts.some((toast) => toast.kind === "restore" && toast.title === "Restored"), "the Restored toast");
  await eventually(async () => (await cardTexts(page)).some((text) => text.includes("leaving the trash soon")), "the restored card in the strip");
  await eventually(async () => (await bell(page).getAttribute("data-expiring")) === "1", "the bell counting the restored item");

  await page.mouse.click(20, 300);
  await eventually(async () => (await panel.count()) === 0, "a press outside closing the panel");
});
