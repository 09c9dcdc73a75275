// A history item whose preview is a megabyte long, as a backup brings one in: the dock's page
// classifies it once at load and shows its cards at the show as quickly as without it.
import assert from "node:assert/strict";
import { createHash, randomUUID } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { invokeIn, openDock, showDock } from "./dock.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
const ipcSource = pageModuleSource("bridge/ipc.ts");
// One unbroken word: its letters made the backtracking patterns start a match at each of them.
const longPreview = "a".repeat(1 << 20);
const SHOW_BUDGET_MS = 100;

// The one copy in the history, exported, and imported again as a newer item of its own whose
// preview is the long one.
async function importLongPreview(page) {
  await simOneFrom(page, { op: "add_app", image: "writer.exe" });
  await simOneFrom(page, { op: "copy", app: "writer.exe", formats: { CF_UNICODETEXT: "short" } });
  await eventually(async () => (await invokeIn(page, ipcSource, "item_count")) >= 1, "the copy");
  const file = path.join(session.program.dataFolder, "long-preview.json");
  const scope = { settings: false, shortcuts: false, history: true, pinned: true, trash: false, accounts: false, cards: false };
  await invokeIn(page, ipcSource, "export_backup", { scope, path: file, passphrase: null, frontendSettings: null });
  const document = JSON.parse(readFileSync(file, "utf8"));
  const data = Buffer.from("a long preview", "utf8");
  document.items = document.items.map((item) => ({
    ...item,
    id: randomUUID(),
    data: data.toString("base64"),
    text_preview: longPreview,
    content_hash: createHash("sha256").update(data).digest("hex"),
    created_at: new Date(Date.now() + 60_000).toISOString().replace("Z", "+00:00"),
    byte_size: data.length,
  }));
  writeFileSync(file, JSON.stringify(document));
  await invokeIn(page, ipcSource, "import_backup", { path: file, passphrase: null });
}

// When each show reaches the connection of the next page opened, by the test's clock: the time a
// busy page would take to hear it counts against the page.
function showArrivals(context) {
  const arrivals = [];
  context.once("page", (page) => page.on("websocket", (socket) => {
    if (!socket.url().includes("/ipc")) return;
    socket.on("framereceived", ({ payload }) => {
      if (JSON.parse(payload).event === "dock:show-trigger") arrivals.push(Date.now());
    });
  }));
  return arrivals;
}

test("with a megabyte-long preview in the history, a new load draws the cards and the show shows them within its budget", async () => {
  const first = await openDock(session);
  await importLongPreview(first.page);
  await first.page.close();

  const arrivals = showArrivals(session.chrome.context);
  const { page } = await openDock(session);
  // Classified at load: the hidden dock already holds the card.
  await eventually(async () => (await page.locator("[data-idx]").count()) > 0, "the card drawn at load");
  // The first moment the page stands shown with its cards, by the same clock.
  await page.evaluate(() => {
    const shell = document.querySelector(".dock-shell");
    const shown = () => shell.dataset.visible === "1" && document.querySelector("[data-idx]") !== null;
    new MutationObserver((_, observer) => {
      if (!shown()) return;
      window.__shownAt = Date.now();
      observer.disconnect();
    }).observe(document.body, { attributes: true, childList: true, subtree: true });
  });
  await showDock(page);
  await eventually(async () => (await page.evaluate(() => window.__shownAt)) !== undefined, "the shown cards noted");
  const shownAt = await page.evaluate(() => window.__shownAt);
  assert.equal(arrivals.length, 1, "one show");
  const took = shownAt - arrivals[0];
  assert.ok(took <= SHOW_BUDGET_MS, `the cards showed ${took} ms after the show reached the page`);
  const text = await page.locator('[data-idx="0"] p').first().textContent();
  assert.equal(text.length, longPreview.length, "the card holds the whole preview as text");
  await page.close();
});
