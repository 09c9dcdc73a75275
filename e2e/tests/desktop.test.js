// The simulated desktop's page used as a person would: the editor, the hot keys, the tray menu
// and the foreground watcher, checked by the frames' places and the simulation's state.
import assert from "node:assert/strict";
import { test } from "node:test";

import { admissionAddress, eventually, evaluateWithBridge, useProgramAndBrowser } from "./harness.js";
import { simFrom } from "./sim.js";

const session = useProgramAndBrowser();

// 1280 × 720 shows the default 1920 × 1080 monitor at two thirds, from the page's corner.
const VIEWPORT = { width: 1280, height: 720 };
const SCALE = 2 / 3;

// Resolves once the dock's page in `page` has had its answer to the finalize_dock_hide that it
// sends when it loads: a hot key pressed before that could show the dock only for the late
// finalize to hide it again.
function dockSettled(page) {
  return new Promise((resolve) => {
    page.on("websocket", (socket) => {
      if (!socket.url().includes("/ipc?label=main")) return;
      const asked = new Set();
      socket.on("framesent", ({ payload }) => {
        const frame = JSON.parse(payload);
        if (frame.cmd === "finalize_dock_hide") asked.add(frame.id);
      });
      socket.on("framereceived", ({ payload }) => {
        const frame = JSON.parse(payload);
        if (frame.kind !== "event" && asked.has(frame.id)) resolve();
      });
    });
  });
}

async function openDesktop() {
  const page = await session.chrome.context.newPage();
  const settled = dockSettled(page);
  await page.setViewportSize(VIEWPORT);
  await page.goto(admissionAddress(session.program));
  assert.equal(page.url(), `${session.program.url}/desktop`);
  await page.getByLabel("Editor text").waitFor();
  await settled;
  return page;
}

const sim = (page, ...ops) => simFrom(page, ops);

async function programWindow(page, label) {
  const [windows] = await sim(page, { op: "windows" });
  return windows.find((w) => w.label === label);
}

function frame(page, label) {
  return page.locator(`.window[data-label="${label}"]`);
}

// Whether the frame stands where the window is, at the page's scale.
async function assertAtRect(page, label) {
  const { rect } = await programWindow(page, label);
  const box = await frame(page, label).boundingBox();
  const expected = [rect[0] * SCALE, rect[1] * SCALE, (rect[2] - rect[0]) * SCALE, (rect[3] - rect[1]) * SCALE];
  const actual = [box.x, box.y, box.width, box.height];
  for (let i = 0; i < 4; ++i) assert.ok(Math.abs(actual[i] - expected[i]) < 1, `${label} frame ${actual} is not at ${expected}`);
  return rect;
}

async function shown(page, label) {
  return (await frame(page, label).evaluate((element) => getComputedStyle(element).visibility)) === "visible";
}

function dockFrame(page) {
  return page.frames().find((f) => f.url().includes("/w/main/"));
}

async function listItems(page) {
  return evaluateWithBridge(dockFrame(page), ({ ipc }) => ipc.invoke("list_items", { limit: 20 }));
}

// Waits until the dock's frame is hidden: the program asked the dock's page to hide, and the page
// ended its animation with finalize_dock_hide.
async function dockHidden(page, why) {
  await eventually(async () => !(await shown(page, "main")), `the dock's frame hidden after ${why}`);
}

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
