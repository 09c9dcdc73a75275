// The simulated desktop's page as a person opens it, and what its tests read off it: the frames of
// the program's windows, their places, the dock's history.
import assert from "node:assert/strict";

import { admissionAddress, eventually, evaluateWithBridge } from "./harness.js";
import { simFrom } from "./sim.js";

// 1280 × 720 shows the default 1920 × 1080 monitor at two thirds, from the page's corner.
export const VIEWPORT = { width: 1280, height: 720 };
export const SCALE = 2 / 3;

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

// The desktop's page in `page` (a new page of the session's browser unless given), once its
// editor and dock are ready.
export async function openDesktop(session, page) {
  page ??= await session.chrome.context.newPage();
  const settled = dockSettled(page);
  await page.setViewportSize(VIEWPORT);
  await page.goto(admissionAddress(session.program));
  assert.equal(page.url(), `${session.program.url}/desktop`);
  await page.getByLabel("Editor text").waitFor();
  await settled;
  return page;
}

export const sim = (page, ...ops) => simFrom(page, ops);

export async function programWindow(page, label) {
  const [windows] = await sim(page, { op: "windows" });
  return windows.find((w) => w.label === label);
}

export function frame(page, label) {
  return page.locator(`.window[data-label="${label}"]`);
}

// The page running in a program window's frame.
export function frameOf(page, label) {
  return page.frames().find((f) => f.url().includes(`/w/${label}/`));
}

// Whether the frame stands where the window is, at the page's scale.
export async function assertAtRect(page, label) {
  const { rect } = await programWindow(page, label);
  const box = await frame(page, label).boundingBox();
  const expected = [rect[0] * SCALE, rect[1] * SCALE, (rect[2] - rect[0]) * SCALE, (rect[3] - rect[1]) * SCALE];
  const actual = [box.x, box.y, box.width, box.height];
  for (let i = 0; i < 4; ++i) assert.ok(Math.abs(actual[i] - expected[i]) < 1, `${label} frame ${actual} is not at ${expected}`);
  return rect;
}

export async function shown(page, label) {
  return (await frame(page, label).evaluate((element) => getComputedStyle(element).visibility)) === "visible";
}

export async function listItems(page) {
  return evaluateWithBridge(frameOf(page, "main"), ({ ipc }) => ipc.invoke("list_items", { limit: 20 }));
}

// Waits until the dock's frame is hidden: the program asked the dock's page to hide, and the page
// ended its animation with finalize_dock_hide.
export async function dockHidden(page, why) {
  await eventually(async () => !(await shown(page, "main")), `the dock's frame hidden after ${why}`);
}

// Types `text` into the editor, selects all of it and copies it with Ctrl+C; resolves once the
// dock's history holds it.
export async function copyInEditor(page, text) {
  const editor = page.getByLabel("Editor text");
  await editor.click();
  await page.keyboard.press("Control+A");
  await page.keyboard.type(text);
  await page.keyboard.press("Control+A");
  await page.keyboard.press("Control+C");
  await eventually(async () => (await listItems(page)).some((item) => item.textPreview === text), `"${text}" in the history`);
}
