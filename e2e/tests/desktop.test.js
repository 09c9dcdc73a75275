// The simulated desktop's page used as a person would: the editor, the hot keys, the tray menu
// and the foreground watcher, checked by the frames' places and the simulation's state.
import assert from "node:assert/strict";
import { test } from "node:test";

import { assertAtRect, dockHidden, listItems, openDesktop as openDesktopOf, shown, sim } from "./desktop.js";
import { eventually, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();
const openDesktop = () => openDesktopOf(session);

test("a line typed into the editor, selected and copied with Ctrl+C is stored", async () => {
  const page = await openDesktop();
  await page.getByLabel("Editor text").click();
  await page.keyboard.type("a line from the editor");
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Control+C");
  await eventually(
    async () => (await listItems(page)).some((item) => item.textPreview === "a line from the editor"),
    "the copied line in the history",
  );
  const [typed] = await sim(page, { op: "typed_text", app: "editor.exe" });
  assert.match(typed, /a line from the editor/, "the keys reached the editor application too");
  await page.close();
});

test("Ctrl+Shift+V shows the dock's frame along the bottom of the monitor; the hot key reaches no page", async () => {
  const page = await openDesktop();
  await page.getByLabel("Editor text").click();
  await page.getByLabel("Editor text").evaluate((area) => {
    window.seenKeys = [];
    area.addEventListener("keydown", (event) => window.seenKeys.push(event.code));
  });
  await page.keyboard.press("Control+Shift+V");
  await eventually(() => shown(page, "main"), "the dock's frame shown");
  const rect = await assertAtRect(page, "main");
  const [{ monitors: [monitor] }] = await sim(page, { op: "screen" });
  assert.equal(rect[3], monitor.rect[3], "the dock sits on the monitor's bottom edge");
  assert.deepEqual([rect[0], rect[2]], [monitor.rect[0], monitor.rect[2]], "the dock spans the monitor");
  assert.deepEqual(await page.evaluate(() => window.seenKeys), ["ControlLeft", "ShiftLeft"], "V went to the hot key alone");
  await page.keyboard.press("Control+Shift+V");
  await dockHidden(page, "the hot key pressed again");
  await page.close();
});

test("the tray icon's menu is the program's, and its Settings row shows the settings window's frame", async () => {
  const page = await openDesktop();
  await page.getByRole("button", { name: /Quorbin/ }).click({ button: "right" });
  const menu = page.getByRole("menu");
  await menu.waitFor();
  assert.deepEqual(await menu.getByRole("menuitem").allTextContents(), [
    "Show Quorbin",
    "Hide",
    "Clear history",
    "Clear trash",
    "Settings",
    "Quit",
  ]);
  await menu.getByRole("menuitem", { name: "Settings" }).click();
  await eventually(() => shown(page, "settings"), "the settings window's frame shown");
  await assertAtRect(page, "settings");
  const [menus] = await sim(page, { op: "menus" });
  assert.equal(menus.at(-1).chosen, menus.at(-1).items.find((item) => item.text === "Settings").id);
  await page.close();
});

test("a click into the editor brings it to the front, and the dock hides", async () => {
  const page = await openDesktop();
  await page.keyboard.press("Control+Shift+V");
  await eventually(() => shown(page, "main"), "the dock's frame shown");
  const [apps] = await sim(page, { op: "apps" });
  const editor = apps.find((a) => a.app === "editor.exe").hwnd;
  await page.getByLabel("Editor text").click({ position: { x: 40, y: 40 } });
  await eventually(async () => (await sim(page, { op: "foreground" }))[0] === editor, "the editor in front");
  await dockHidden(page, "the foreground watcher");
  await eventually(async () => (await page.evaluate(() => document.activeElement?.getAttribute("aria-label"))) === "Editor text", "the editor's text area focused");
  await page.close();
});
