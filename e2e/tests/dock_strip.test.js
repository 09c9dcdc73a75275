// A full history of 500 items: the strip builds only the cards in view, scrolls sideways with the
// wheel, the dock with cards, a menu and a dialog has no serious accessibility violation, and
// captures past the store's cap keep the strip to the items the store holds.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { backToDock, pastedTexts } from "./clipboard.js";
import { openDock, seedHistory, showDock } from "./dock.js";
import { pixelAt } from "./pixels.js";
import { simOneFrom } from "./sim.js";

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
});

test("captures past the store's 500 keep the strip at 500 cards: the oldest unpinned leave, the pinned one stays", async () => {
  const { page } = dock;
  const app = "recorder.exe";
  // The application in front when the dock shows takes its pastes; it hides the dock as it comes.
  await simOneFrom(page, { op: "add_app", image: app });
  await simOneFrom(page, { op: "focus", app });
  await backToDock(page);
  const listedCards = async () => {
    const width = await page.locator('[role="list"]').evaluate((list) => parseInt(list.style.width, 10));
    return (width - 26) / 220;
  };
  await eventually(async () => (await listedCards()) === 500, "the 500 listed cards");
  const previews = () => page.locator("[data-idx] p").evaluateAll((found) => found.map((preview) => preview.textContent));
  // Resolves with the previews of the cards drawn once every one of them matches.
  const searchFor = async (text) => {
    await page.getByRole("textbox", { name: "Search" }).fill(text);
    let found;
    await eventually(async () => {
      found = await previews();
      return found.length > 0 && found.every((preview) => preview.includes(text));
    }, `the search for ${text}`);
    return found;
  };

  // An old item pinned from its card's menu.
  await page.keyboard.press("Control+F");
  await searchFor("seeded item 0002");
  await page.locator('[data-idx="0"]').click({ button: "right" });
  await page.getByRole("menuitem", { name: "Pin P" }).click();
  await page.locator('[data-idx="0"] [aria-label="Unpin"]').waitFor({ state: "attached" });
  await page.keyboard.press("Escape");

  for (let n = 1; n <= 10; n++) {
    const text = `capture ${String(n).padStart(2, "0")}`;
    await simOneFrom(page, { op: "copy", app, formats: { CF_UNICODETEXT: text } });
    await eventually(async () => (await page.locator('[data-idx="0"] p').first().textContent()) === text, `the card of ${text}`);
  }
  assert.equal(await listedCards(), 500, "the strip keeps 500 cards");
  await page.keyboard.press("Control+F");
  // The store deleted the ten oldest unpinned items; the strip keeps the pinned one and drops the
  // oldest unpinned one beside it to stay at 500.
  assert.deepEqual(await searchFor("seeded item 000"), ["seeded item 0002"], "the pinned card stays, the deleted ones are gone");
  assert.deepEqual(
    await searchFor("seeded item 001"),
    Array.from({ length: 8 }, (_, n) => `seeded item 00${19 - n}`),
    "the store's 0010 is gone, and 0011 too, to keep the strip at 500",
  );
  // The oldest unpinned card left pastes its text into the application that was in front.
  await searchFor("seeded item 0012");
  await page.locator('[data-idx="0"]').click({ button: "right" });
  await page.getByRole("menuitem", { name: /^Paste/ }).click();
  await eventually(async () => (await pastedTexts(page, app)).includes("seeded item 0012"), "the paste of the oldest card");
  await page.close();
});
