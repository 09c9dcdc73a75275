// A floating card as a person uses it: pinned from the history, it shows its window and then its
// item; Copy puts the item on the clipboard, the header drags the window, Close closes it.
import assert from "node:assert/strict";
import { test } from "node:test";

import { expectNoSeriousViolations } from "./a11y.js";
import { mainWindow, openDock, showDock } from "./dock.js";
import { admittedPage, eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
const EDITOR = "editor.exe";
const VK_CONTROL = 0x11;

let dock;
const sim = (op) => simOneFrom(dock, op);

let ipcSource;

// A command invoked from the dock's page through the page's own bridge module.
function invoke(cmd, args = {}) {
  ipcSource ??= pageModuleSource("bridge/ipc.ts");
  return dock.evaluate(
    async ({ source, cmd, args }) => {
      const ipc = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      return ipc.invoke(cmd, args);
    },
    { source: ipcSource, cmd, args },
  );
}

async function windowOf(label) {
  return (await sim({ op: "windows" })).find((w) => w.label === label);
}

async function lastPaste() {
  await sim({ op: "focus", app: EDITOR });
  const before = (await sim({ op: "pastes", app: EDITOR })).length;
  await sim({ op: "press", vks: [VK_CONTROL, 0x56] });
  const pastes = await sim({ op: "pastes", app: EDITOR });
  assert.equal(pastes.length, before + 1, "the editor pasted once");
  return Buffer.from(pastes.at(-1).base64, "base64").toString("utf16le").replace(/\0+$/, "");
}

// Pins the item and opens its window's page, as the web view would. A card that is pinned
// already keeps its window; a new one is built hidden, for its page to show.
async function pin(id) {
  const label = `float-${id.replaceAll("-", "")}`;
  const existed = (await windowOf(label)) !== undefined;
  await invoke("pin_to_desktop", { id, x: 300, y: 200 });
  await eventually(async () => (await windowOf(label)) !== undefined, "the card's window built");
  if (!existed) assert.equal((await windowOf(label)).visible, false, "built hidden");
  const page = await session.chrome.context.newPage();
  await page.goto(`${session.program.url}/w/${label}/index.html?window=floating&id=${id}`);
  return { label, page };
}

let noteId;

// Set up once, by the first test that needs it: after the session's program and browser started.
let prepared;
const ready = () => (prepared ??= prepare());

async function prepare() {
  dock = await admittedPage(session.chrome.context, session.program);
  await sim({ op: "add_app", image: EDITOR, title: "Editor" });
  await sim({ op: "copy", app: EDITOR, formats: { CF_UNICODETEXT: "Meeting notes\n  - ship the popup" } });
  await eventually(async () => (await invoke("list_items", { limit: 5 })).length === 1, "the note captured");
  noteId = (await invoke("list_items", { limit: 5 }))[0].id;
}

test("a pinned item's window shows itself, then its item; Copy puts the item on the clipboard", async () => {
  await ready();
  const { label, page } = await pin(noteId);
  await eventually(async () => (await windowOf(label)).visible, "the card's window shown by its page");
  await page.locator('[data-view="floating"][data-state="shown"]').waitFor();
  assert.equal(await page.locator("pre").innerText(), "Meeting notes\n  - ship the popup");
  assert.equal(await page.getByText("editor.exe").count(), 1, "the footer names the source application");
  await expectNoSeriousViolations(page, "the floating card");

  await sim({ op: "copy", app: EDITOR, formats: { CF_UNICODETEXT: "something else" } });
  assert.equal(await lastPaste(), "something else");
  await page.getByRole("button", { name: "Copy to clipboard" }).click();
  await page.locator(".bg-emerald-500\\/90").waitFor();
  assert.equal(await lastPaste(), "Meeting notes\n  - ship the popup");
  await page.close();
});

test("dragging the header moves the window with the pointer until the button is released", async () => {
  await ready();
  const { label, page } = await pin(noteId);
  await eventually(async () => (await windowOf(label))?.visible, "the card's window shown");
  await page.locator('[data-state="shown"]').waitFor();
  const [left, top, right, bottom] = (await windowOf(label)).rect;
  const header = await page.locator("[data-drag-region] > span").boundingBox();
  const inPage = { x: header.x + 4, y: header.y + header.height / 2 };
  // The user presses the button over the header: the desktop and the page both see it.
  await sim({ op: "set_cursor", x: left + Math.round(inPage.x), y: top + Math.round(inPage.y) });
  await sim({ op: "mouse_down", button: "left" });
  await page.mouse.move(inPage.x, inPage.y);
  await page.mouse.down();
  await sim({ op: "set_cursor", x: left + Math.round(inPage.x) + 120, y: top + Math.round(inPage.y) + 45 });
  await eventually(async () => (await windowOf(label)).rect[0] === left + 120, "the window following the pointer");
  assert.deepEqual((await windowOf(label)).rect, [left + 120, top + 45, right + 120, bottom + 45]);
  await sim({ op: "mouse_up", button: "left" });
  await page.mouse.up();
  await sim({ op: "set_cursor", x: 5, y: 5 });
  assert.deepEqual((await windowOf(label)).rect, [left + 120, top + 45, right + 120, bottom + 45], "released, it stays");
  await page.close();
});

test("Close closes the card's window; an item that is gone shows the failed card", async () => {
  await ready();
  const { label, page } = await pin(noteId);
  await page.locator('[data-state="shown"]').waitFor();
  await page.getByRole("button", { name: "Close window" }).click();
  await eventually(async () => (await windowOf(label)) === undefined, "the card's window destroyed");
  await page.close();

  const missing = "00000000-0000-4000-8000-000000000000";
  const gone = await pin(missing);
  await gone.page.getByText("Item no longer exists in dock").waitFor();
  await expectNoSeriousViolations(gone.page, "the failed card");
  await gone.page.getByRole("button", { name: "Close", exact: true }).click();
  await eventually(async () => (await windowOf(gone.label)) === undefined, "the failed card's window destroyed");
  await gone.page.close();
});

test("the last card of a long strip, pinned with D, opens with its whole card and both buttons on the screen", async () => {
  await ready();
  const { page } = await openDock(session);
  await sim({ op: "focus", app: EDITOR });
  for (let n = 1; n <= 12; n++) {
    const before = await invoke("item_count");
    await sim({ op: "copy", app: EDITOR, formats: { CF_UNICODETEXT: `Release checklist step ${n}: verify the installer on a clean machine` } });
    await eventually(async () => (await invoke("item_count")) === before + 1, `copy ${n} captured`);
  }
  await showDock(page);
  // The page is as wide as the dock window, as the web view inside it is.
  const [dockLeft, dockTop, dockRight, dockBottom] = (await mainWindow(page)).rect;
  await page.setViewportSize({ width: dockRight - dockLeft, height: dockBottom - dockTop });
  const items = await invoke("list_items", { limit: 100 });
  const last = items.at(-1);
  const label = `float-${last.id.replaceAll("-", "")}`;

  for (let n = 1; n < items.length; n++) await page.keyboard.press("ArrowRight");
  const selected = page.locator('[data-selected="1"]');
  await eventually(async () => (await selected.getAttribute("data-idx")) === String(items.length - 1), "the last card selected");
  await eventually(async () => (await selected.boundingBox()).x + 220 <= dockRight - dockLeft, "the last card scrolled into view");
  const cell = await selected.boundingBox();
  const { work } = (await sim({ op: "screen" })).monitors[0];
  // Where the card would lie at the place the page asks for: beyond the work area's right edge.
  assert.ok(dockLeft + cell.x + 344 - 32 > work[2], `the strip's last card at ${dockLeft + cell.x} pins near the edge`);

  await page.keyboard.press("d");
  await eventually(async () => (await windowOf(label)) !== undefined, "the card's window built");
  const card = await session.chrome.context.newPage();
  await card.setViewportSize({ width: 344, height: 264 });
  await card.goto(`${session.program.url}/w/${label}/index.html?window=floating&id=${last.id}`);
  await card.locator('[data-view="floating"][data-state="shown"]').waitFor();
  await eventually(async () => (await windowOf(label)).visible, "the card's window shown by its page");

  const [left, top, right, bottom] = (await windowOf(label)).rect;
  assert.deepEqual([right - left, bottom - top], [344, 264]);
  const inside = ([x0, y0, x1, y1], what) =>
    assert.ok(x0 >= work[0] && y0 >= work[1] && x1 <= work[2] && y1 <= work[3], `${what} [${x0},${y0},${x1},${y1}] inside the work area ${work}`);
  inside([left + 32, top + 32, right - 32, bottom - 32], "the card");
  assert.equal(right - 32, work[2], "moved only as far as it takes");
  for (const name of ["Copy to clipboard", "Close window"]) {
    const button = await card.getByRole("button", { name }).boundingBox();
    inside([left + button.x, top + button.y, left + button.x + button.width, top + button.y + button.height], name);
  }
  assert.equal(await card.locator("pre").innerText(), last.textPreview, "the card shows the pinned item");

  await card.getByRole("button", { name: "Close window" }).click();
  await eventually(async () => (await windowOf(label)) === undefined, "the card's window closed");
  await card.close();
  await page.close();
});
