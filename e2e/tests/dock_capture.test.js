// Copies arrive in the dock, which shows on Ctrl+Shift+V with each kind's body, narrows by chip,
// search and the filter panel (whose body scrolls with its bar showing), closes its panels and its
// question one at a time on Escape, and hides through its page.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { eventually, useProgramAndBrowser } from "./harness.js";
import { cardTexts, copyFrom, dibBase64, mainWindow, openDock, pressDockToggle, showDock } from "./dock.js";
import { pixelAt } from "./pixels.js";
import { simOneFrom, untilIdle } from "./sim.js";

const session = useProgramAndBrowser();
let dock;

test("each copy of the editor becomes a card and a \"Copied\" toast; Ctrl+Shift+V shows them newest first", async () => {
  dock = await openDock(session);
  const { page, toasts } = dock;
  await simOneFrom(page, { op: "add_app", image: "editor.exe" });
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  await copyFrom(page, "editor.exe", { CF_UNICODETEXT: "meeting notes for monday" });
  await copyFrom(page, "editor.exe", { CF_UNICODETEXT: "#10B981" });
  await copyFrom(page, "editor.exe", { CF_UNICODETEXT: "https://example.org/docs" });
  await copyFrom(page, "editor.exe", { CF_DIB: { base64: dibBase64() } });
  await copyFrom(page, "editor.exe", { CF_HDROP: ["C:\\Users\\me\\report.pdf", "C:\\Users\\me\\budget.xlsx"] });
  await eventually(async () => toasts.length === 5, "five toasts");
  assert.deepEqual(
    toasts.map(({ kind, title }) => `${kind}:${title}`),
    Array(5).fill("copy:Copied"),
  );
  assert.equal(toasts[0].subtitle, "meeting notes for monday");

  // The editor is in front; the page stays hidden until the shell shows the window.
  assert.equal(await page.locator('.dock-shell[data-visible="0"]').count(), 1);
  await showDock(page);
  const shell = page.locator(".dock-shell");
  await eventually(async () => Number(await shell.evaluate((element) => getComputedStyle(element).opacity)) === 1, "the show animation ending visible");

  const texts = await cardTexts(page);
  assert.equal(texts.length, 5);
  assert.match(texts[0], /report\.pdf, budget\.xlsx/);
  assert.match(texts[2], /example\.org\/docs/);
  assert.match(texts[3], /#10B981/i);
  assert.match(texts[4], /meeting notes/);
  const labels = await page.locator("[data-idx] header span:first-child").allTextContents();
  assert.deepEqual(labels, ["File", "Image", "Link", "Color", "Text"]);
  const swatch = await page.locator('[data-testid="color-swatch"]').evaluate((element) => getComputedStyle(element).backgroundColor);
  assert.equal(swatch, "rgb(16, 185, 129)");
  await page.waitForSelector('[data-idx="1"] img[src^="data:image/webp;base64,"]');
  assert.equal(await page.locator('[data-idx="4"] footer').first().textContent(), "editor.exe24 B");
});

test("chips and search narrow the strip, the search highlights, and Escape closes the search before the filter", async () => {
  const { page } = dock;
  await page.click('[data-chip="color"]');
  assert.deepEqual((await cardTexts(page)).length, 1);
  await page.click('[data-chip="color"]');
  assert.equal((await cardTexts(page)).length, 5);

  await page.keyboard.press("Control+F");
  const search = page.getByRole("textbox", { name: "Search" });
  await eventually(async () => await search.evaluate((input) => input === document.activeElement), "the search taking the focus");
  await page.keyboard.type("MONDAY");
  assert.equal((await cardTexts(page)).length, 1);
  assert.equal(await page.locator("mark.search-highlight").textContent(), "monday");
  // Ctrl+L stays with the text field; the view does not switch.
  await page.keyboard.press("Control+L");
  assert.equal(await page.locator(".item-card").first().evaluate((card) => card.style.width), "210px");

  await page.getByRole("button", { name: "Advanced filter" }).click();
  await page.waitForSelector("text=Filter");
  await page.keyboard.press("Escape");
  assert.equal(await search.count(), 0, "the first Escape closes the search row");
  assert.equal((await cardTexts(page)).length, 5, "and empties the query");
  assert.equal(await page.locator("text=Reset").count(), 1, "the filter panel is still open");
  await page.keyboard.press("Escape");
  assert.equal(await page.locator("text=Reset").count(), 0, "the second Escape closes the filter panel");
});

test("in the 340-pixel dock the filter panel's body shows its scroll bar, and a wheel there brings \"Pinned only\" into view", async () => {
  const { page } = dock;
  await page.getByRole("button", { name: "Advanced filter" }).click();
  const body = page.locator('[data-testid="filter-body"]');
  await body.waitFor();
  const box = await body.boundingBox();
  const geometry = await body.evaluate((element) => ({
    bar: element.offsetWidth - element.clientWidth,
    hidden: element.scrollHeight - element.clientHeight,
  }));
  assert.equal(geometry.bar, 8, "an 8 px scroll bar beside the body");
  assert.ok(geometry.hidden > 0, "the body holds more than it shows");
  const pinnedOnly = page.getByRole("switch", { name: "Pinned only" });
  assert.ok((await pinnedOnly.boundingBox()).y + 10 > box.y + box.height, "\"Pinned only\" starts out of view");
  // The thumb, at the top of its track, is drawn lighter than the track's transparent rest.
  const thumb = await pixelAt(page, Math.floor(box.x + box.width - 4), Math.floor(box.y + 6));
  const track = await pixelAt(page, Math.floor(box.x + box.width - 4), Math.floor(box.y + box.height - 3));
  assert.ok(thumb.r + thumb.g + thumb.b > track.r + track.g + track.b + 15, `thumb ${JSON.stringify(thumb)} on track ${JSON.stringify(track)}`);
  await expectNoSeriousViolations(page, "the filter panel open");

  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.wheel(0, 400);
  await eventually(async () => (await body.evaluate((element) => Math.ceil(element.scrollTop + element.clientHeight) >= element.scrollHeight)), "the body scrolled to its end");
  await pinnedOnly.click();
  assert.equal(await pinnedOnly.getAttribute("aria-checked"), "true");
  assert.equal((await cardTexts(page)).length, 0, "no card is pinned");
  await page.getByRole("button", { name: "Reset" }).click();
  assert.equal((await cardTexts(page)).length, 5);
  await page.keyboard.press("Escape");
  await body.waitFor({ state: "detached" });
});

test("with the search row and the clear-history question open, each Escape closes one of them, the search row first", async () => {
  const { page } = dock;
  await page.keyboard.press("Control+F");
  const search = page.getByRole("textbox", { name: "Search" });
  await search.waitFor();
  await page.keyboard.type("notes");
  await page.getByRole("button", { name: "More options" }).click();
  await page.getByRole("menuitem", { name: /Clear history/ }).click();
  const question = page.getByRole("alertdialog", { name: "Clear history?" });
  await question.waitFor();
  assert.equal(await search.count(), 1, "the search row stays open under the question");

  await page.keyboard.press("Escape");
  await search.waitFor({ state: "detached" });
  assert.equal(await question.count(), 1, "the first Escape leaves the question open");
  await page.keyboard.press("Escape");
  await question.waitFor({ state: "detached" });
  assert.equal((await cardTexts(page)).length, 5, "the question was cancelled, the history kept");
  // A third Escape finds nothing left to close.
  await page.keyboard.press("Escape");
  assert.equal(await page.locator('.dock-shell[data-visible="1"]').count(), 1);
});

test("a hide request plays the closing animation and ends in finalize_dock_hide, which hides the window", async () => {
  const { page } = dock;
  await untilIdle(page);
  await pressDockToggle(page);
  await page.waitForSelector('.dock-shell[data-visible="0"]');
  await eventually(async () => !(await mainWindow(page)).visible, "the simulated window hiding");
  // Showing again brings back the same strip, nothing reset.
  await showDock(page);
  assert.equal((await cardTexts(page)).length, 5);
  await page.close();
});
