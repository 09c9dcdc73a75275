// The settings window as a person uses it: its five sections, a theme and a language chosen there
// reaching the open dock's page at once, and values the shell holds read from and written to it.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { invokeIn, loadBridge, openSettingsWindow } from "./settingsPages.js";

const session = useProgramAndBrowser();
let pages;

const nav = () => pages.settings.getByRole("navigation");
const openSection = (name) => nav().getByRole("button", { name, exact: true }).click();
// A drop-down list of the row labelled `label`, named by the label and the value it shows.
const dropdown = (label) => pages.settings.getByRole("button", { name: new RegExp(`^${label} `) });
async function choose(label, option) {
  await dropdown(label).click();
  await pages.settings.getByRole("option", { name: option, exact: true }).click();
}

test("the five sections, each free of serious accessibility faults", async () => {
  pages = await openSettingsWindow(session);
  await loadBridge(pages.dock);
  const titles = ["General", "Data", "Shortcuts", "Backup", "About"];
  assert.deepEqual(await nav().getByRole("button").allTextContents(), titles);
  // The first section is shown when the page loads.
  assert.equal(await pages.settings.getByRole("heading", { level: 1 }).textContent(), "General");
  for (const title of titles) {
    await openSection(title);
    await eventually(async () => (await pages.settings.getByRole("heading", { level: 1 }).textContent()) === title, `the ${title} section`);
    assert.equal(await nav().getByRole("button", { name: title }).getAttribute("aria-current"), "page");
    await expectNoSeriousViolations(pages.settings, `the ${title} section`);
  }
  const version = await invokeIn(pages.dock, "plugin:app|version");
  await eventually(async () => (await pages.settings.getByText(`Version ${version} · Early preview`).count()) === 1, "the version pill");
});

test("Light and Русский chosen in General turn the open dock's page light and Russian at once", async () => {
  // The dock's page keeps its own stores, as every window does.
  await pages.dock.evaluate(
    async ({ settingsSource, langSource }) => {
      const load = (source) => import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      window.settingsStore = (await load(settingsSource)).useSettingsStore;
      window.langStore = (await load(langSource)).useLangStore;
      await window.settingsStore.getState().hydrate();
      window.langStore.getState().hydrate();
    },
    { settingsSource: pageModuleSource("theme/settingsStore.ts"), langSource: pageModuleSource("i18n/langStore.ts") },
  );
  const dockTheme = () => pages.dock.evaluate(() => document.documentElement.getAttribute("data-theme"));
  assert.equal(await dockTheme(), "dark");
  await openSection("General");
  await choose("Theme", "Light");
  await eventually(async () => (await dockTheme()) === "light", "the dock's page turning light");
  assert.equal(await pages.settings.evaluate(() => document.documentElement.getAttribute("data-theme")), "light");

  assert.equal(await pages.dock.evaluate(() => window.langStore.getState().t("settings.general")), "General");
  await choose("Language", "Русский");
  await eventually(async () => (await pages.dock.evaluate(() => window.langStore.getState().lang)) === "ru", "the dock's page speaking Russian");
  const dockText = await pages.dock.evaluate(() => window.langStore.getState().t("settings.general"));
  assert.notEqual(dockText, "General");
  // The settings page itself reads the same Russian text.
  assert.equal(await pages.settings.getByRole("heading", { level: 1 }).textContent(), dockText);
  await choose("Язык", "English");
  await eventually(async () => (await pages.dock.evaluate(() => window.langStore.getState().t("settings.general"))) === "General", "English again");
});

test("a retention chosen in Data reaches the shell, and the section reads it again when reopened", async () => {
  await openSection("Data");
  await eventually(async () => (await dropdown("Data Retention").textContent()) === "30 days", "the shell's history retention");
  await choose("Data Retention", "7 days");
  assert.equal(await dropdown("Data Retention").textContent(), "7 days");
  await eventually(async () => (await invokeIn(pages.dock, "get_history_retention_days")) === 7, "the shell taking 7 days");

  // Changed behind the section's back, as a backup import can, to a value the list lacks.
  await invokeIn(pages.dock, "set_history_retention_days", { days: 45 });
  await openSection("About");
  await openSection("Data");
  await eventually(async () => (await dropdown("Data Retention").textContent()) === "—", "45 days read again, shown as a dash");

  const size = pages.settings.getByRole("textbox", { name: "Max Content Size" });
  await size.fill("250");
  assert.equal(await size.inputValue(), "100");
  await eventually(async () => (await invokeIn(pages.dock, "get_max_content_size_mb")) === 100, "the size capped at 100 MB");
  await size.fill("");
  assert.equal(await size.inputValue(), "1");
  await eventually(async () => (await invokeIn(pages.dock, "get_max_content_size_mb")) === 1, "an empty field sending 1 MB");
});

test("Start at Boot asks the framework and shows its answer", async () => {
  await openSection("General");
  const boot = pages.settings.getByRole("switch", { name: "Start at Boot" });
  assert.equal(await boot.getAttribute("aria-checked"), "false");
  await boot.click();
  await eventually(async () => (await boot.getAttribute("aria-checked")) === "true", "the switch on");
  assert.equal(await invokeIn(pages.dock, "plugin:autostart|is_enabled"), true);
  await boot.click();
  await eventually(async () => (await boot.getAttribute("aria-checked")) === "false", "the switch off");
  assert.equal(await invokeIn(pages.dock, "plugin:autostart|is_enabled"), false);
});

test("Reset all in General returns its options to their defaults and keeps the language", async () => {
  await openSection("General");
  await choose("Paste Mode", "Plain Text");
  await eventually(async () => (await invokeIn(pages.dock, "get_paste_mode")) === 1, "plain-text pasting in the shell");
  await choose("Theme", "Dark");
  await choose("Language", "O‘zbekcha");
  const resetLabel = await pages.settings.evaluate(() => document.querySelector("main button").textContent);
  await pages.settings.getByRole("button", { name: resetLabel }).click();
  const confirm = pages.settings.getByRole("alertdialog");
  await confirm.getByRole("button", { name: resetLabel }).click();
  await eventually(async () => (await invokeIn(pages.dock, "get_paste_mode")) === 0, "the original format again");
  await eventually(async () => (await pages.settings.evaluate(() => localStorage.getItem("quorbin.theme"))) === "system", "the system theme");
  assert.equal(await pages.settings.evaluate(() => localStorage.getItem("quorbin.lang")), "uz");
  assert.equal(await invokeIn(pages.dock, "plugin:autostart|is_enabled"), false);
  await choose("Til", "English");
});
