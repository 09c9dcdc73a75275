// A card's buttons as a person uses them: they show while the pointer is over the card, Pin pins
// it, Copy puts it on the clipboard with a check mark on the button, and the bin moves it to the trash.
import assert from "node:assert/strict";
import { test } from "node:test";

import { eventually, useProgramAndBrowser } from "./harness.js";
import { pastedText } from "./clipboard.js";
import { cardTexts, copyFrom, openDock, showDock } from "./dock.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();

test("a card's buttons show under the pointer; Pin, Copy and the bin act on that card", async () => {
  const { page, toasts } = await openDock(session);
  await simOneFrom(page, { op: "add_app", image: "editor.exe" });
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  for (const text of ["first note", "second note"]) await copyFrom(page, "editor.exe", { CF_UNICODETEXT: text });
  await showDock(page);

  const card = page.locator('[data-idx="1"]');
  const button = (name) => card.getByRole("button", { name, exact: true });
  assert.equal(await button("Pin").isVisible(), false, "no buttons before the pointer comes");
  await card.hover();
  assert.equal(await button("Pin").isVisible(), true);

  await button("Pin").click();
  await eventually(async () => toasts.some((toast) => toast.kind === "pin" && toast.subtitle === "first note"), "the pin toast");
  await eventually(async () => (await button("Unpin").count()) === 1, "the button turning to Unpin");

  await button("Copy to clipboard").click();
  await eventually(async () => (await card.locator('[data-button="copy"] svg.lucide-check').count()) === 1, "the copy's check mark");
  // The mark holds the buttons in view after the pointer has left.
  await page.mouse.move(1, 1);
  assert.equal(await button("Copy to clipboard").isVisible(), true);

  const other = page.locator('[data-idx="0"]');
  await other.hover();
  await other.getByRole("button", { name: "Delete", exact: true }).click();
  await eventually(async () => toasts.some((toast) => toast.kind === "delete" && toast.subtitle === "second note"), "the trash toast");
  await eventually(async () => (await cardTexts(page)).length === 1, "the card leaving the strip");

  assert.equal(await pastedText(page, "editor.exe"), "first note");
  await page.close();
});
