// The vault as a person uses it: copied texts saved as a payment card and as an account, their
// faces, reveal and copy, and the clipboard an editor then pastes from.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { backToDock, pastedText } from "./clipboard.js";
import { copyFrom, openDock, showDock } from "./dock.js";
import { eventually, useProgramAndBrowser } from "./harness.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
const APP = "shop.exe";
let dock;

async function queueCards(page, count) {
  // Newest first: the first copy is the last card; queue them in the order they were copied.
  for (let index = count - 1; index >= 0; index--) await page.locator(`[data-idx="${index}"]`).click({ modifiers: ["Control"] });
  await eventually(async () => (await page.locator('[role="img"][aria-label^="Queue position"]').count()) === count, "the queue badges");
}

const dialogNamed = (page, name) => page.getByRole("dialog", { name });
// The queue banner under a save dialog is the strip's own and is checked with the strip.
const besideTheQueue = { exclude: ['[data-testid="queue-banner"]'] };


test("a card number, an expiry, a CVV and a holder saved as a card show a masked face whose number copies", async () => {
  dock = await openDock(session);
  const { page, toasts } = dock;
  await simOneFrom(page, { op: "add_app", image: APP });
  await showDock(page);
  for (const text of ["4111 1111 1111 1111", "12/29", "123", "john smith"]) await copyFrom(page, APP, { CF_UNICODETEXT: text });
  await queueCards(page, 4);

  await page.locator('[data-idx="0"]').click({ button: "right" });
  await page.getByRole("menuitem", { name: /^Save as Card/ }).click();
  const dialog = dialogNamed(page, "Save as Card");
  await dialog.waitFor();
  await eventually(async () => (await dialog.getByLabel("Card Number").inputValue()) === "4111 1111 1111 1111", "the detected number");
  assert.equal(await dialog.getByLabel("Expiration (MM/YY)").inputValue(), "12/29");
  assert.equal(await dialog.getByLabel("Cardholder Name").inputValue(), "JOHN SMITH");
  assert.equal(await dialog.getByTestId("card-badge").textContent(), "Visa");
  await expectNoSeriousViolations(page, "the Save as Card dialog", besideTheQueue);
  await dialog.getByRole("button", { name: "Save Card" }).click();

  // The four source items went to the trash; the card alone is left.
  await eventually(async () => (await page.locator("[data-idx]").count()) === 1, "the card replacing its sources");
  const face = page.getByTestId("card-number");
  await eventually(async () => (await face.count()) === 1 && (await face.textContent()) === "•••• •••• •••• 1111", "the masked card face");
  assert.match(await page.locator(".vault-face").textContent(), /^Visa/);
  const html = await page.content();
  assert.ok(!html.includes("4111 1111 1111 1111") && !html.includes("4111111111111111"), "no card number in the page");
  assert.ok(toasts.some((toast) => toast.kind === "saveCard" && toast.subtitle === "•••• 1111"));
  await expectNoSeriousViolations(page, "the dock with a card face");

  await page.getByRole("button", { name: "Show", exact: true }).first().click();
  await eventually(async () => (await face.textContent()) === "4111 1111 1111 1111", "the revealed number");
  await page.getByRole("button", { name: "Hide", exact: true }).first().click();
  assert.equal(await face.textContent(), "•••• •••• •••• 1111");

  await page.getByRole("button", { name: "Copy number" }).click();
  await eventually(async () => toasts.some((toast) => toast.kind === "copyNumber"), "the Card number copied toast");
  assert.equal(await pastedText(page, APP), "4111111111111111");
});

test("two copied texts saved as an account mask the password, which Copy password puts on the clipboard", async () => {
  const { page, toasts } = dock;
  await backToDock(page);
  await copyFrom(page, APP, { CF_UNICODETEXT: "alice" });
  await copyFrom(page, APP, { CF_UNICODETEXT: "correct horse battery" });
  await queueCards(page, 2);
  await page.keyboard.press("l");
  const dialog = dialogNamed(page, "Save as Account");
  await dialog.waitFor();
  assert.equal(await dialog.getByLabel("Login").inputValue(), "alice");
  assert.equal(await dialog.getByLabel("Password", { exact: true }).getAttribute("type"), "password");
  await expectNoSeriousViolations(page, "the Save as Account dialog", besideTheQueue);
  await page.keyboard.press("Enter");

  const login = page.getByTestId("account-login");
  await eventually(async () => (await login.count()) === 1 && (await login.textContent()) === "alice", "the account face");
  assert.equal(await page.getByTestId("account-password").textContent(), "••••••••••");
  assert.ok(!(await page.content()).includes("correct horse battery"), "no password in the page");
  assert.ok(toasts.some((toast) => toast.kind === "saveAccount" && toast.subtitle === "alice"));

  await page.getByRole("button", { name: "Copy password" }).click();
  await eventually(async () => toasts.some((toast) => toast.kind === "copyPassword"), "the Password copied toast");
  assert.equal(await pastedText(page, APP), "correct horse battery");
});
