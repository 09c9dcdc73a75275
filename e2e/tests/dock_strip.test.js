// A full history of 500 items: the strip builds only the cards in view, scrolls sideways with the
// wheel, and the dock with cards, a menu and a dialog has no serious accessibility violation.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { openDock, seedHistory, showDock } from "./dock.js";
import { pixelAt } from "./pixels.js";

const session = useProgramAndBrowser();
const ipcSource = pageModuleSource("bridge/ipc.ts");
let dock;

const drawnIndexes = (page) => page.locator("[data-idx]").evaluateAll((cards) => cards.map((card) => Number(card.dataset.idx)).sort((a, b) => a - b));

test("with 500 items the strip keeps only the cards in view and scrolls sideways with the wheel", async () => {
  dock = await openDock(session);
  const { page } = dock;
  await seedHistory(page, ipcSource, session.program.dataFolder, 500);
  await page.keyboard.press("F5");
  await showDock(page);
  await eventually(async () => (await drawnIndexes(page)).length > 0, "the cards");
  const atStart = await drawnIndexes(page);
  // Six slots of 220 px in 1280 px, and five more beyond them.
  assert.deepEqual(atStart, Array.from({ length: atStart.length }, (_, n) => n));
  assert.ok(atStart.length >= 6 && atStart.length <= 13, `drawn at the start: ${atStart}`);
  // The copy that seeded the export is the newest.
  assert.deepEqual(await page.locator('[data-idx="0"] p, [data-idx="1"] p').allTextContents(), ["seed", "seeded item 0499"]);
  const width = await page.locator('[role="list"]').evaluate((list) => list.style.width);
  assert.equal(width, `${500 * 220 + 26}px`);

  const strip = page.locator('[data-testid="card-strip"]');
  await strip.hover();
  await page.mouse.wheel(0, 220 * 40);
  await eventually(async () => (await strip.evaluate((element) => element.scrollLeft)) >= 220 * 40 - 1, "the wheel scrolling sideways");
  await eventually(async () => (await drawnIndexes(page))[0] > 30, "the drawn range following the scroll");
  const later = await drawnIndexes(page);
  assert.ok(later.length <= 17, `drawn after the scroll: ${later}`);
  assert.ok(later.includes(41), `the card in view is drawn: ${later}`);
});

test("the selected card's ring draws whole around the card", async () => {
  const { page } = dock;
  await page.locator('[data-testid="card-strip"]').evaluate((element) => element.scrollTo({ left: 0 }));
  await eventually(async () => (await drawnIndexes(page))[0] === 0, "the strip back at its start");
  const card = await page.locator('[data-selected="1"]').boundingBox();
  const middle = Math.round(card.y + card.height / 2);
  // Its 3 px accent ring lies just outside the card's border on every side, much greener than the
  // dark blue area beyond it.
  for (const [x, y] of [
    [card.x - 2, middle],
    [card.x + card.width + 1, middle],
    [card.x + 40, card.y - 2],
    [card.x + 40, card.y + card.height + 1],
  ]) {
    const ring = await pixelAt(page, Math.floor(x), Math.floor(y));
    assert.ok(ring.g > 60, `the ring at ${x},${y}: ${JSON.stringify(ring)}`);
  }
  const beyond = await pixelAt(page, Math.floor(card.x - 7), middle);
  assert.ok(beyond.g < 40, `beyond the ring: ${JSON.stringify(beyond)}`);
});

test("the dock with cards, a card's menu and a dialog open has no serious accessibility violation", async () => {
  const { page } = dock;
  await page.locator('[data-testid="card-strip"]').evaluate((element) => element.scrollTo({ left: 0 }));
  await eventually(async () => (await drawnIndexes(page))[0] === 0, "the strip back at its start");
  await expectNoSeriousViolations(page, "the dock with cards");
  await page.locator('[data-idx="1"]').click({ button: "right" });
  await page.getByRole("menu").waitFor();
  assert.deepEqual(await page.getByRole("menuitem").allTextContents(), ["PasteEnter", "Copy to clipboardC", "PinP", "Pin to desktopD", "DeleteDelete"]);
  await expectNoSeriousViolations(page, "a card's menu open");
  await page.keyboard.press("Escape");
  assert.equal(await page.getByRole("menu").count(), 0);
  await page.getByRole("button", { name: "More options" }).click();
  await page.getByRole("menuitem", { name: /Empty trash/ }).click();
  await page.getByRole("alertdialog", { name: "Empty trash?" }).waitFor();
  await expectNoSeriousViolations(page, "the empty-trash question open");
  await page.keyboard.press("Escape");
  await page.close();
});
