// The transparent windows show only what their views draw, in both themes: around a floating
// card and at the quick-paste popup's rounded corners lies whatever is behind the window. Each
// page is shown as the simulated desktop shows a transparent window, in a frame of the normal
// colour scheme over a backdrop of one plain colour.
import assert from "node:assert/strict";
import { test } from "node:test";

import { admit, eventually, evaluateWithBridge, useProgramAndBrowser } from "./harness.js";
import { pixelAt } from "./pixels.js";
import { simOneFrom } from "./sim.js";

const session = useProgramAndBrowser();
const BACKDROP = { r: 255, g: 0, b: 255 };
const near = (pixel, colour) => ["r", "g", "b"].every((channel) => Math.abs(pixel[channel] - colour[channel]) <= 8);

// A page of the bridge's origin holding the window's page in a frame of `width` × `height` at (20, 20).
async function framed(address, width, height) {
  const page = await session.chrome.context.newPage();
  await page.setViewportSize({ width: width + 40, height: height + 40 });
  // Any answer of the bridge gives the host page its origin, and with it the admission cookie.
  await page.goto(`${session.program.url}/icon.png`);
  await page.evaluate(
    ({ address, width, height, backdrop }) => {
      document.body.replaceChildren();
      document.body.style.cssText = `margin:0;background:rgb(${backdrop.r},${backdrop.g},${backdrop.b})`;
      const frame = document.createElement("iframe");
      frame.style.cssText = `position:absolute;left:20px;top:20px;width:${width}px;height:${height}px;border:0;background:transparent;color-scheme:normal`;
      frame.src = address;
      document.body.append(frame);
    },
    { address, width, height, backdrop: BACKDROP },
  );
  await eventually(async () => page.frames().length === 2, "the window's page in its frame");
  return { page, frame: page.frames()[1] };
}

test("a floating card's margin is transparent in the dark and in the light theme", async () => {
  await admit(session.chrome.context, session.program);
  const { page: setup, frame: dock } = await framed("/w/main/index.html", 200, 100);
  const itemId = await evaluateWithBridge(dock, async ({ sim, updated }) => {
    await sim.copyText("editor.exe", "a note pinned to the desktop");
    return (await updated).id;
  });
  for (const theme of ["dark", "light"]) {
    await setup.evaluate((theme) => localStorage.setItem("quorbin.theme", theme), theme);
    const { page, frame } = await framed(`/w/float-${itemId.replaceAll("-", "")}/index.html?window=floating&id=${itemId}`, 344, 264);
    await frame.waitForSelector('[data-view="floating"][data-state="shown"]');
    assert.equal(await frame.evaluate(() => document.documentElement.dataset.theme), theme);
    // Inside the window, in its 32 px margin: beside the card's corner, and above its middle.
    for (const [x, y] of [[20 + 6, 20 + 6], [20 + 172, 20 + 10]]) {
      const pixel = await pixelAt(page, x, y);
      assert.ok(near(pixel, BACKDROP), `${theme}: the margin at (${x}, ${y}) shows ${JSON.stringify(pixel)}`);
    }
    await page.close();
  }
  await setup.close();
});

test("the quick-paste popup's rounded corners are transparent in the dark and in the light theme", async () => {
  for (const theme of ["dark", "light"]) {
    const { page, frame } = await framed("/w/quickpaste/index.html?window=quickpaste", 360, 460);
    await frame.evaluate((theme) => localStorage.setItem("quorbin.theme", theme), theme);
    await frame.evaluate(() => location.reload());
    await frame.waitForSelector('[data-view="quickpaste"][data-shown="false"]');
    await simOneFrom(page, { op: "press_hotkey", modifiers: 0x2, vk: 0xc0 });
    await frame.waitForSelector('[data-view="quickpaste"][data-shown="true"]');
    assert.equal(await frame.evaluate(() => document.documentElement.dataset.theme), theme);
    for (const [x, y] of [[20, 20], [20 + 359, 20], [20, 20 + 459], [20 + 359, 20 + 459]]) {
      const pixel = await pixelAt(page, x, y);
      assert.ok(near(pixel, BACKDROP), `${theme}: the corner at (${x}, ${y}) shows ${JSON.stringify(pixel)}`);
    }
    await simOneFrom(page, { op: "press_hotkey", modifiers: 0x2, vk: 0xc0 });
    await frame.waitForSelector('[data-view="quickpaste"][data-shown="false"]');
    await page.close();
  }
});
