// Backing the history and the vault up from the settings window and bringing them back, with the
// simulated desktop answering the file dialogs.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { eventually, useProgramAndBrowser } from "./harness.js";
import { invokeIn, loadBridge, openSettingsWindow } from "./settingsPages.js";
import { simFrom } from "./sim.js";

const session = useProgramAndBrowser();
const folder = mkdtempSync(path.join(tmpdir(), "quorbin-backup-"));
after(() => rmSync(folder, { recursive: true, force: true }));
const backupFile = path.join(folder, "vault-and-history.json");

const secrets = { cardNumber: "4111111111111111", password: "Tr0ub4dor&3-horse", passphrase: "correct horse battery 42" };
let pages;

const toasts = () => pages.dock.evaluate(() => window.toasts);
const lastToast = async () => (await toasts()).at(-1);
const itemTexts = async () => (await invokeIn(pages.dock, "list_items", { limit: 100 })).map((item) => item.textPreview);

async function copy(text) {
  await simFrom(pages.dock, [{ op: "copy", app: "editor.exe", formats: { CF_UNICODETEXT: text } }]);
  await eventually(async () => (await itemTexts()).includes(text), `${text} captured`);
  return (await invokeIn(pages.dock, "list_items", { limit: 100 })).find((item) => item.textPreview === text).id;
}

async function emptyHistory() {
  await invokeIn(pages.dock, "clear_history");
  await invokeIn(pages.dock, "empty_trash");
  assert.equal(await invokeIn(pages.dock, "item_count"), 0);
}

const passphraseDialog = () => pages.settings.getByRole("dialog");

async function importFile(file) {
  await simFrom(pages.dock, [{ op: "answer_open_dialog", path: file }]);
  await pages.settings.getByRole("button", { name: "Import from file…" }).click();
  const confirm = pages.settings.getByRole("alertdialog", { name: "Import backup?" });
  assert.match(await confirm.textContent(), /contains encrypted accounts\/cards/);
  await confirm.getByRole("button", { name: "Import from file…" }).click();
  await passphraseDialog().waitFor();
}

test("an export with accounts and cards asks for a passphrase and writes no secret in clear", async () => {
  pages = await openSettingsWindow(session);
  await loadBridge(pages.dock);
  await simFrom(pages.dock, [{ op: "add_app", image: "editor.exe" }]);
  await copy("a note to keep");
  const login = await copy("ana@example.com");
  const password = await copy(secrets.password);
  await invokeIn(pages.dock, "save_credential", { loginId: login, passwordId: password, label: "Mail" });
  const number = await copy(secrets.cardNumber);
  await invokeIn(pages.dock, "save_card", { sourceIds: [number], number: secrets.cardNumber, exp: "12/30", cvv: "737", holder: "ANA" });

  await pages.settings.getByRole("navigation").getByRole("button", { name: "Backup" }).click();
  await pages.settings.getByRole("switch", { name: "Accounts" }).click();
  await pages.settings.getByRole("switch", { name: "Cards" }).click();
  await pages.settings.getByText("Sensitive data selected.", { exact: false }).waitFor();
  const exportButton = pages.settings.getByRole("button", { name: "Export to file…" });
  // The dock sent its own "Copied" toasts for the captures above.
  const toastsBefore = (await toasts()).length;

  // Cancelled: nothing is written and nothing is said.
  await exportButton.click();
  await passphraseDialog().waitFor();
  await pages.settings.keyboard.press("Escape");
  assert.equal(await passphraseDialog().count(), 0);

  await exportButton.click();
  assert.match(await passphraseDialog().textContent(), /Accounts, Cards will be encrypted with your passphrase\./);
  const field = passphraseDialog().getByLabel("Passphrase", { exact: true });
  assert.ok(await field.evaluate((input) => input === document.activeElement), "the passphrase field has the focus");
  await field.fill("abc");
  assert.match(await passphraseDialog().textContent(), /Use at least 4 characters\./);
  await expectNoSeriousViolations(pages.settings, "the passphrase dialog asking for a new passphrase");
  const submit = passphraseDialog().getByRole("button", { name: "Set passphrase" });
  assert.equal(await submit.isDisabled(), true);
  await field.fill(secrets.passphrase);
  await passphraseDialog().getByLabel("Confirm passphrase").fill(secrets.passphrase);
  await simFrom(pages.dock, [{ op: "answer_save_dialog", path: backupFile }]);
  await submit.click();

  // The key derivation runs inside the command, which takes a while in the checked debug build.
  await eventually(async () => (await lastToast())?.title === "Backup saved", "the saved toast", 1600);
  assert.deepEqual(await lastToast(), { kind: "backup", title: "Backup saved", subtitle: "vault-and-history.json" });
  assert.equal((await toasts()).length, toastsBefore + 1, "the cancelled export said nothing");
  assert.ok(existsSync(backupFile));
  const written = readFileSync(backupFile, "utf8");
  assert.match(written, /a note to keep/);
  for (const [what, secret] of Object.entries(secrets)) assert.ok(!written.includes(secret), `the file holds the ${what} in clear`);
});

test("a wrong passphrase shows the failure and changes nothing", async () => {
  await emptyHistory();
  await invokeIn(pages.dock, "set_history_retention_days", { days: 14 });
  await importFile(backupFile);
  await passphraseDialog().getByLabel("Passphrase", { exact: true }).fill("not the passphrase");
  await passphraseDialog().getByLabel("Passphrase", { exact: true }).press("Enter");
  await eventually(async () => (await lastToast())?.title === "Wrong passphrase", "the wrong-passphrase toast");
  assert.deepEqual(await lastToast(), { kind: "delete", title: "Wrong passphrase" });
  assert.equal(await invokeIn(pages.dock, "item_count"), 0);
  assert.equal(await invokeIn(pages.dock, "get_history_retention_days"), 14);
});

test("the import through the open dialog asks for the passphrase and restores the items", async () => {
  await importFile(backupFile);
  await expectNoSeriousViolations(pages.settings, "the passphrase dialog asking for the backup's passphrase");
  await passphraseDialog().getByLabel("Passphrase", { exact: true }).fill(secrets.passphrase);
  await passphraseDialog().getByRole("button", { name: "Unlock" }).click();
  await eventually(async () => (await lastToast())?.title === "Backup imported", "the imported toast");
  const { kind, subtitle } = await lastToast();
  assert.equal(kind, "backup");
  assert.match(subtitle, /^settings · (\d+ shortcuts? · )?\d+ items? · 1 account · 1 card$/);
  assert.ok((await itemTexts()).includes("a note to keep"));
  const types = (await invokeIn(pages.dock, "list_items", { limit: 100 })).map((item) => item.contentType);
  assert.ok(types.includes("card") && types.includes("credential"), `restored vault items: ${types}`);
  // The backup's settings replaced the retention changed after the export.
  assert.equal(await invokeIn(pages.dock, "get_history_retention_days"), 30);
});

test("without accounts or cards nothing asks for a passphrase, and a file that is no backup fails at the choice", async () => {
  const plainFile = path.join(folder, "plain.json");
  for (const name of ["Accounts", "Cards"]) await pages.settings.getByRole("switch", { name }).click();
  const exportButton = pages.settings.getByRole("button", { name: "Export to file…" });
  const switches = pages.settings.getByRole("switch");
  assert.equal(await switches.count(), 7);
  const on = [];
  for (let index = 0; index < 7; ++index) if ((await switches.nth(index).getAttribute("aria-checked")) === "true") on.push(index);
  for (const index of on) await switches.nth(index).click();
  assert.equal(await exportButton.isDisabled(), true, "no scope, no export");
  for (const index of on) await switches.nth(index).click();

  // A cancelled save dialog changes nothing and says nothing.
  const toastsBefore = (await toasts()).length;
  await simFrom(pages.dock, [{ op: "answer_save_dialog", path: null }]);
  await exportButton.click();
  await eventually(async () => !(await exportButton.isDisabled()), "the export done");
  assert.equal((await toasts()).length, toastsBefore);

  await simFrom(pages.dock, [{ op: "answer_save_dialog", path: plainFile }]);
  await exportButton.click();
  assert.equal(await passphraseDialog().count(), 0);
  await eventually(async () => (await lastToast())?.subtitle === "plain.json", "the saved toast", 1600);
  const written = JSON.parse(readFileSync(plainFile, "utf8"));
  assert.deepEqual(written.frontendSettings, { theme: null, lang: null, filterOrder: null, chipAlignment: null });

  await simFrom(pages.dock, [{ op: "answer_open_dialog", path: plainFile }]);
  await pages.settings.getByRole("button", { name: "Import from file…" }).click();
  const confirm = pages.settings.getByRole("alertdialog", { name: "Import backup?" });
  assert.match(await confirm.textContent(), /Settings and shortcuts in the backup will replace your current values\./);
  await confirm.getByRole("button", { name: "Import from file…" }).click();
  assert.equal(await passphraseDialog().count(), 0);
  await eventually(async () => (await lastToast())?.title === "Backup imported", "the imported toast");

  const notBackup = path.join(folder, "not-a-backup.json");
  writeFileSync(notBackup, '{"hello": "world"}');
  await simFrom(pages.dock, [{ op: "answer_open_dialog", path: notBackup }]);
  await pages.settings.getByRole("button", { name: "Import from file…" }).click();
  await eventually(async () => (await lastToast())?.title === "Import failed", "the failed toast");
  assert.ok((await lastToast()).subtitle.length > 0, "the shell's text");
  assert.equal(await pages.settings.getByRole("alertdialog").count(), 0, "no confirmation for a file that is no backup");
});
