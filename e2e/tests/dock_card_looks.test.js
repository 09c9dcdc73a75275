// How the cards and the chip row look to a person: every hover button lies inside its card and
// takes the click in both views, the light theme keeps the pin's amber and Restore's emerald, and
// centred chips that overflow can still all be reached.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { eventually, useProgramAndBrowser } from "./harness.js";
import { copyFrom, openDock, showDock } from "./dock.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
let dock;

// For each hover button of the card at `index`: its name, whether its box lies inside the card's
// and whether the point at its centre belongs to it (nothing covers it).
async function hoverButtons(page, index) {
  const card = page.locator(`[data-idx="${index}"]`);
  await card.hover();
  await card.locator(".card-buttons").waitFor();
  return card.evaluate((element) => {
    const box = element.getBoundingClientRect();
    return [...element.querySelectorAll("[data-button]")].map((button) => {
      const own = button.getBoundingClientRect();
      const hit = document.elementFromPoint(own.left + own.width / 2, own.top + own.height / 2);
      return {
        name: button.dataset.button,
        inside: own.left >= box.left && own.right <= box.right && own.top >= box.top && own.bottom <= box.bottom,
        clickable: hit !== null && button.contains(hit),
      };
    });
  });
}

const iconColour = (locator) => locator.evaluate((element) => getComputedStyle(element).color);

test("every hover button of a file card and a text card lies inside the card and takes the click, in both views", async () => {
  dock = await openDock(session);
  const { page } = dock;
  await simOneFrom(page, { op: "add_app", image: "editor.exe" });
  await simOneFrom(page, { op: "focus", app: "editor.exe" });
  await copyFrom(page, "editor.exe", { CF_UNICODETEXT: "a note to keep" });
  await copyFrom(page, "editor.exe", { CF_HDROP: ["C:\\Users\\me\\report.pdf"] });
  await showDock(page);
  for (const view of ["card view", "compact view"]) {
    if (view === "compact view") {
      await page.getByRole("button", { name: "Compact view", exact: true }).click();
      await eventually(async () => (await page.locator('[data-idx="0"]').evaluate((card) => card.getBoundingClientRect().width)) === 140, "the compact cards");
    }
    for (const [index, count] of [[0, 6], [1, 4]]) {
      const buttons = await hoverButtons(page, index);
      assert.equal(buttons.length, count, `${view}, card ${index}: ${JSON.stringify(buttons)}`);
      for (const button of buttons) {
        assert.ok(button.inside, `${view}, card ${index}: ${button.name} lies outside the card`);
        assert.ok(button.clickable, `${view}, card ${index}: ${button.name} is covered`);
      }
    }
  }
  await expectNoSeriousViolations(page, "a compact file card with its hover buttons");
  await page.getByRole("button", { name: "Compact view", exact: true }).click();
});

test("a pinned card's pin is amber in both themes, and in the light one Restore turns emerald under the pointer", async () => {
  const { page } = dock;
  const amber = "rgb(251, 191, 36)";
  const note = page.locator("[data-idx]", { hasText: "a note to keep" });
  const unpin = note.getByRole("button", { name: "Unpin", exact: true });
  await note.hover();
  await note.getByRole("button", { name: "Pin", exact: true }).click();
  await eventually(async () => (await unpin.count()) === 1, "the pinned card");
  assert.equal(await iconColour(unpin), amber, "the pin in the dark theme");

  await page.evaluate(() => localStorage.setItem("quorbin.theme", "light"));
  await page.reload();
  // The dock window stays shown across the reload, and the reloaded page shows its content as the
  // shell answers its load-time settle.
  await page.waitForSelector('.dock-shell[data-visible="1"]');
  await note.hover();
  assert.equal(await iconColour(unpin), amber, "the pin in the light theme");
  await unpin.hover();
  assert.equal(await iconColour(unpin), amber, "the pin in the light theme under the pointer");
  await unpin.click();
  await eventually(async () => (await unpin.count()) === 0, "the card unpinned");

  const file = page.locator("[data-idx]", { hasText: "report.pdf" });
  await file.hover();
  await file.getByRole("button", { name: "Delete", exact: true }).click();
  await page.locator('[data-chip="trash"]').click();
  const trashed = page.locator("[data-idx]", { hasText: "report.pdf" });
  const restore = trashed.getByRole("button", { name: "Restore", exact: true });
  await trashed.hover();
  const before = await iconColour(restore);
  assert.notEqual(before, "rgb(52, 211, 153)", "emerald only under the pointer");
  await restore.hover();
  await eventually(async () => (await iconColour(restore)) === "rgb(52, 211, 153)", `Restore turning emerald (it was ${before})`);
  await expectNoSeriousViolations(page, "the trash in the light theme with a card's buttons");
  await page.locator('[data-chip="trash"]').click();
});

test("centred chips that do not fit start at the row's left edge, so the first chip can be reached", async () => {
  const { page } = dock;
  const row = page.locator('[role="toolbar"]:has([data-chip])');
  // The chips' extent beside the row's, with the row scrolled to its start.
  const layout = () =>
    row.evaluate((element) => {
      element.scrollLeft = 0;
      const box = element.getBoundingClientRect();
      const chips = [...element.querySelectorAll("[data-chip]")].map((chip) => chip.getBoundingClientRect());
      return { left: box.left, right: box.right, first: chips[0].left, last: chips.at(-1).right, count: chips.length, overflows: element.scrollWidth > element.clientWidth };
    });
  const reloadWith = async (settings) => {
    await page.evaluate((settings) => {
      for (const [key, value] of Object.entries(settings)) localStorage.setItem(key, value);
    }, settings);
    await page.reload();
    // Shown by the test before, the dock window stays shown across the reload.
    await page.waitForSelector('.dock-shell[data-visible="1"]');
  };

  await reloadWith({ "quorbin.theme": "dark", "quorbin.chipAlignment.v1": "center" });
  const wide = await layout();
  assert.equal(wide.count, 13);
  assert.equal(wide.overflows, false, `all thirteen fit in 1280 px: ${JSON.stringify(wide)}`);
  // Centred while they fit: the free room is shared on both sides.
  assert.ok(Math.abs(wide.first - wide.left - (wide.right - wide.last)) <= 1, `centred: ${JSON.stringify(wide)}`);
  assert.ok(wide.first - wide.left > 20, `with room on the left: ${JSON.stringify(wide)}`);

  await page.setViewportSize({ width: 640, height: 340 });
  await reloadWith({ "quorbin.lang": "ru" });
  const narrow = await layout();
  assert.equal(narrow.overflows, true, `the Russian chips overflow 640 px: ${JSON.stringify(narrow)}`);
  assert.ok(narrow.first >= narrow.left && narrow.first - narrow.left < 8, `the first chip at the row's start: ${JSON.stringify(narrow)}`);
  const first = page.locator("[data-chip]").first();
  await first.click();
  assert.equal(await first.getAttribute("aria-pressed"), "true", "the first chip takes the click");
  await page.close();
});
