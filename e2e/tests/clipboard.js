// What the simulated clipboard holds, read as a person would: an editor pastes it with Ctrl+V.
import { eventually } from "./harness.js";
import { mainWindow, showDock, VK } from "./dock.js";
import { simOneFrom } from "./sim.js";

const ctrlV = [{ vk: VK.CONTROL }, { vk: VK.V }, { vk: VK.V, up: true }, { vk: VK.CONTROL, up: true }];

/** The texts `app` read from the clipboard at each of its Ctrl+V, in order. */
export async function pastedTexts(page, app) {
  const pastes = await simOneFrom(page, { op: "pastes", app });
  return pastes
    .filter((paste) => paste.opened && paste.format === 13)
    .map((paste) => Buffer.from(paste.base64, "base64").toString("utf16le").replace(/\0+$/, ""));
}

/** Brings `app` (added before) to the front, pastes into it and resolves with the text it received. */
export async function pastedText(page, app) {
  const before = (await simOneFrom(page, { op: "pastes", app })).length;
  await simOneFrom(page, { op: "focus", app });
  await simOneFrom(page, { op: "type", keys: ctrlV });
  const pastes = await simOneFrom(page, { op: "pastes", app });
  const text = pastes.slice(before).find((paste) => paste.format === "CF_UNICODETEXT" || paste.format === 13);
  if (!text) return null;
  return Buffer.from(text.base64, "base64").toString("utf16le").replace(/\0+$/, "");
}

/**
 * The dock in front again after an editor took the focus: the shell hides the dock for the editor,
 * on a busy machine late; the shortcut is pressed once the dock is hidden, and not when it stayed.
 */
export async function backToDock(page) {
  const hidden = async () => !(await mainWindow(page)).visible && (await page.locator('.dock-shell[data-visible="0"]').count()) === 1;
  try {
    await eventually(hidden, "the dock hiding for the editor", 400);
  } catch {
    return;
  }
  await showDock(page);
}
