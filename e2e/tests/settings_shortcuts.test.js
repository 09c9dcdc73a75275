// Rebinding a system-wide shortcut in the settings window as a person would, with the simulated
// desktop's keyboard telling which combination shows the dock.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { eventually, useProgramAndBrowser } from "./harness.js";
import { invokeIn, loadBridge, openSettingsWindow, sim, windowVisible } from "./settingsPages.js";

const session = useProgramAndBrowser();

// The hot-key modifier bits and virtual keys of the simulated desktop.
const MOD_ALT = 1;
const MOD_CONTROL = 2;
const MOD_SHIFT = 4;
const VK_K = 0x4b;
const VK_V = 0x56;

test("Ctrl+Alt+K recorded for the dock replaces Ctrl+Shift+V until Reset all brings it back", async () => {
  const { dock, settings } = await openSettingsWindow(session);
  await loadBridge(dock);
  const pressed = async (modifiers, vk) => (await sim(dock, [{ op: "press_hotkey", modifiers, vk }]))[0];
  const hideDock = async () => {
    await invokeIn(dock, "finalize_dock_hide");
    await eventually(async () => !(await windowVisible(dock, "main")), "the dock hidden");
  };

  await settings.getByRole("navigation").getByRole("button", { name: "Shortcuts" }).click();
  const combo = settings.getByRole("button", { name: /^Toggle Clipboard Window / });
  assert.equal(await combo.textContent(), "Ctrl + Shift + V");
  await combo.click();
  const recorder = settings.getByRole("textbox", { name: "Toggle Clipboard Window" });
  assert.ok(await recorder.evaluate((box) => box === document.activeElement), "the recorder has the focus");
  await expectNoSeriousViolations(settings, "the Shortcuts section while recording");
  // A plain key is no system-wide shortcut: it shows, and recording goes on.
  await settings.keyboard.press("KeyV");
  assert.equal(await recorder.textContent(), "V");
  await settings.keyboard.press("Control+Alt+KeyK");
  await eventually(async () => (await combo.count()) === 1 && (await combo.textContent()) === "Ctrl + Alt + K", "the new combo shown");
  await eventually(async () => (await invokeIn(dock, "get_shortcuts"))["dock.toggle"] === "Ctrl+Alt+K", "the shell holding it");
  assert.equal(await settings.getByRole("button", { name: "Reset", exact: true }).count(), 1, "Reset beside the changed row alone");

  await hideDock();
  assert.equal(await pressed(MOD_CONTROL | MOD_ALT, VK_K), true);
  await eventually(() => windowVisible(dock, "main"), "Ctrl+Alt+K showing the dock");
  await hideDock();
  assert.equal(await pressed(MOD_CONTROL | MOD_SHIFT, VK_V), false, "Ctrl+Shift+V no longer registered");
  assert.equal(await windowVisible(dock, "main"), false);

  await settings.getByRole("button", { name: "Reset all to defaults" }).click();
  const confirm = settings.getByRole("alertdialog", { name: "Reset all shortcuts?" });
  await confirm.getByRole("button", { name: "Reset all to defaults" }).click();
  await eventually(async () => (await combo.textContent()) === "Ctrl + Shift + V", "the default shown again");
  assert.equal(await settings.getByRole("button", { name: "Reset", exact: true }).count(), 0);
  await eventually(async () => (await pressed(MOD_CONTROL | MOD_SHIFT, VK_V)) === true, "Ctrl+Shift+V registered again");
  await eventually(() => windowVisible(dock, "main"), "Ctrl+Shift+V showing the dock");
  await hideDock();
  assert.equal(await pressed(MOD_CONTROL | MOD_ALT, VK_K), false, "Ctrl+Alt+K given up");
});

test("Escape cancels a recording and a click elsewhere keeps the previous combo", async () => {
  const settings = session.chrome.context.pages().find((page) => page.url().includes("/w/settings/"));
  const combo = settings.getByRole("button", { name: /^Copy C$/ }).first();
  await combo.click();
  await settings.keyboard.press("Backspace");
  const recorder = settings.getByRole("textbox", { name: "Copy" });
  assert.equal(await recorder.textContent(), "Press keys…");
  await settings.keyboard.press("Escape");
  assert.equal(await recorder.count(), 0);
  assert.equal(await combo.textContent(), "C");
  await combo.click();
  await settings.getByRole("heading", { level: 1 }).click();
  assert.equal(await settings.getByRole("textbox", { name: "Copy" }).count(), 0);
  assert.equal(await combo.textContent(), "C");
});
