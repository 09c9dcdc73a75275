// A card's context menu as a person uses it: placed inside the window, acting on the clicked card
// alone, pinning a card to the desktop near the click, and closing for good when its card leaves.
import assert from "node:assert/strict";
import { test } from "node:test";

import { backToDock, pastedText } from "./clipboard.js";
import { cardTexts, copyFrom, mainWindow, openDock, showDock } from "./dock.js";
import { eventually, useProgramAndBrowser } from "./harness.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
const APP = "writer.exe";
const WIDTH = 1280;
let dock;

test("a right click near the right edge opens the menu inside the window; its rows act on the clicked card alone", async () => {
  dock = await openDock(session);
  const { page, toasts } = dock;
  await simOneFrom(page, { op: "add_app", image: APP });
  await showDock(page);
  for (let n = 1; n <= 7; n++) await copyFrom(page, APP, { CF_UNICODETEXT: `note ${n}` });
  // Two others queued; the clicked card (the sixth, "note 2", cut by the right edge) is not among them.
  await page.locator('[data-idx="0"]').click({ modifiers: ["Control"] });
  await page.locator('[data-idx="1"]').click({ modifiers: ["Control"] });
  await page.mouse.click(WIDTH - 12, 200, { button: "right" });

  const menu = page.getByRole("menu");
  await menu.waitFor();
  const box = await menu.boundingBox();
  assert.ok(box.width >= 220, `menu ${box.width} px wide`);
  assert.equal(Math.round(box.x + box.width), WIDTH - 6, "the menu ends 6 px inside the window");
  assert.deepEqual(
    await menu.getByRole("menuitem").allTextContents(),
    ["PasteEnter", "Copy to clipboardC", "PinP", "Pin to desktopD", "DeleteDelete"],
  );
  // The captures sent "Copied" toasts of their own; only what follows the row counts.
  const earlier = toasts.length;
  await menu.getByRole("menuitem", { name: /^Copy to clipboard/ }).click();
  await eventually(async () => toasts.length > earlier, "the Copied toast");
  assert.deepEqual(toasts.slice(earlier), [{ kind: "copy", title: "Copied", subtitle: "note 2" }]);
  assert.equal(await page.locator('[role="img"][aria-label^="Queue position"]').count(), 2, "the queue stays as it was");
  assert.equal(await pastedText(page, APP), "note 2");
});

test("a card pinned to the desktop from its menu opens a floating window near the point of the click", async () => {
  const { page, toasts } = dock;
  await backToDock(page);
  // On the third card, which is not queued.
  const point = { x: 520, y: 150 };
  await page.mouse.click(point.x, point.y, { button: "right" });
  await page.getByRole("menu").getByRole("menuitem", { name: /^Pin to desktop/ }).click();

  const dockRect = (await mainWindow(page)).rect;
  let floating;
  await eventually(async () => {
    floating = (await simOneFrom(page, { op: "windows" })).find((window) => window.label?.startsWith("float-"));
    return floating !== undefined;
  }, "the floating window");
  const [left, top] = floating.rect;
  assert.equal(left, dockRect[0] + point.x);
  assert.equal(top, Math.max(20, dockRect[1] + point.y - 220));
  await eventually(async () => toasts.some((toast) => toast.kind === "pinDesktop"), "the Pinned to desktop toast");
});

test("a card's menu closes for good when a search hides its card: Escape brings the card back without the menu", async () => {
  const { page } = dock;
  // The floating card opened without taking the focus: the dock is still in front.
  assert.equal(await simOneFrom(page, { op: "foreground" }), (await mainWindow(page)).hwnd);
  await page.locator('[data-idx="2"]').click({ button: "right" });
  const menu = page.getByRole("menu");
  await menu.waitFor();
  const clicked = (await cardTexts(page))[2].trim();
  await page.keyboard.press("Control+F");
  await page.getByRole("textbox", { name: "Search" }).waitFor();
  await page.keyboard.type("note 1");
  await eventually(async () => (await cardTexts(page)).length === 1, "the search hiding every other card");
  assert.equal(await menu.count(), 0, "no menu while its card is hidden");
  await page.keyboard.press("Escape");
  await eventually(async () => (await cardTexts(page)).length === 7, "every card back");
  assert.equal((await cardTexts(page))[2].trim(), clicked);
  assert.equal(await menu.count(), 0, "the menu stays closed");
});
