// The windows' pages with the browser's own keys switched off: their default action is
// cancelled, while the page's own handlers still see every key.
import assert from "node:assert/strict";
import { test } from "node:test";

import { admit, admittedPage, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();

// Each key but the modifiers themselves as the page's listener reports it: [key, ctrl, shift, alt, defaultPrevented].
async function pressAll(page, keys) {
  await page.evaluate(() => {
    window.seenKeys = [];
    const modifiers = ["Control", "Shift", "Alt", "Meta"];
    // On the window in the capture phase, where the dock's own window keys are heard too: those
    // stop a key they take from travelling further into the page.
    window.addEventListener(
      "keydown",
      (e) => {
        if (!modifiers.includes(e.key)) window.seenKeys.push([e.key, e.ctrlKey, e.shiftKey, e.altKey, e.defaultPrevented]);
      },
      true,
    );
  });
  for (const key of keys) await page.keyboard.press(key);
  return page.evaluate(() => window.seenKeys);
}

const browserKeys = [
  "F5", "Control+r", "Control+Shift+R", "Control+f", "F3", "Control+g", "Control+p", "Control+s",
  "Control+Equal", "Control+Minus", "Control+0", "F12", "Control+Shift+I", "Control+Shift+J",
  "Control+Shift+C", "Control+u", "Alt+ArrowLeft", "Alt+ArrowRight",
];
const pageKeys = ["Control+c", "Control+v", "Control+a", "a", "ArrowLeft", "F2"];

test("on the dock's page the browser's keys reach the page's handler with their default prevented", async () => {
  const page = await admittedPage(session.chrome.context, session.program);
  const seen = await pressAll(page, browserKeys);
  assert.equal(seen.length, browserKeys.length, "the page's own listener saw every key");
  for (const [index, entry] of seen.entries()) assert.equal(entry[4], true, `${browserKeys[index]}: ${entry}`);
  assert.equal(page.url(), `${session.program.url}/w/main/index.html`, "no reload or navigation happened");
  await page.close();
});

test("the page's own keys keep their default action", async () => {
  const page = await admittedPage(session.chrome.context, session.program);
  const seen = await pressAll(page, pageKeys);
  assert.deepEqual(
    seen.map((entry) => entry[4]),
    pageKeys.map(() => false),
  );
  await page.close();
});

test("a window that does not exist keeps the browser's keys", async () => {
  const page = await session.chrome.context.newPage();
  // A floating card's page, whose view takes no keys of its own.
  await page.goto(`${session.program.url}/w/float-0000/index.html?window=floating&id=0000`);
  const seen = await pressAll(page, ["Control+p", "Control+s"]);
  assert.deepEqual(
    seen.map((entry) => entry[4]),
    [false, false],
  );
  await page.close();
});

// Turns the wheel over a point of `page`, with Ctrl held when `ctrl`, and answers whether the
// turn's default action was cancelled by the time the event left the page.
async function wheelPrevented(page, ctrl) {
  await page.evaluate(() => {
    if (!window.wheelTurns) window.addEventListener("wheel", (e) => window.wheelTurns.push(e.defaultPrevented));
    window.wheelTurns = [];
  });
  await page.mouse.move(300, 200);
  if (ctrl) await page.keyboard.down("Control");
  await page.mouse.wheel(0, -120);
  if (ctrl) await page.keyboard.up("Control");
  await page.waitForFunction(() => window.wheelTurns.length === 1);
  return page.evaluate(() => window.wheelTurns[0]);
}

test("Ctrl with the mouse wheel zooms no window, also one that keeps the browser's keys; a plain turn keeps its default", async () => {
  await admit(session.chrome.context, session.program);
  for (const address of ["/w/settings/index.html?window=settings", "/w/float-0000/index.html?window=floating&id=0000"]) {
    const page = await session.chrome.context.newPage();
    await page.setViewportSize({ width: 600, height: 400 });
    await page.goto(`${session.program.url}${address}`);
    assert.equal(await wheelPrevented(page, true), true, `${address}: Ctrl with the wheel`);
    assert.equal(await wheelPrevented(page, false), false, `${address}: the wheel alone`);
    await page.close();
  }
});
