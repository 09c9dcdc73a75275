// Two windows' pages in one browser stay in step when a page setting changes in one of them,
// and the page that receives the change tells nobody anything.
import assert from "node:assert/strict";
import { test } from "node:test";
import { setTimeout as delay } from "node:timers/promises";

import { admit, eventually, pageModuleSource, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();

// A window's page with the page's own settings store loaded and hydrated, and the frames it
// sends over its IPC connection recorded from its first one.
async function settingsPage(address, storeSource) {
  const page = await session.chrome.context.newPage();
  const sent = [];
  page.on("websocket", (socket) => {
    if (socket.url().includes("/ipc")) socket.on("framesent", (frame) => sent.push(JSON.parse(frame.payload)));
  });
  await page.goto(address);
  await page.evaluate(async (source) => {
    const { useSettingsStore } = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    window.settings = useSettingsStore;
    await useSettingsStore.getState().hydrate();
  }, storeSource);
  return { page, sent };
}

test("a changed page setting reaches the other window's page, which sends neither a command nor an event", async () => {
  const { url } = session.program;
  await admit(session.chrome.context, session.program);
  const storeSource = pageModuleSource("theme/settingsStore.ts");
  const dock = await settingsPage(`${url}/w/main/index.html`, storeSource);
  const settings = await settingsPage(`${url}/w/settings/index.html?window=settings`, storeSource);
  const stateOf = (tab) =>
    tab.page.evaluate(() => {
      const { soundEnabled, soundPreset } = window.settings.getState();
      return { soundEnabled, soundPreset, stored: localStorage.getItem("quorbin.sound.preset") };
    });
  assert.deepEqual(await stateOf(dock), { soundEnabled: false, soundPreset: "default", stored: null });
  // Whatever hydration still had to ask is answered before the change starts.
  await delay(300);
  const quietBefore = dock.sent.length;
  assert.ok(quietBefore > 0, "the recording sees the page's own frames");

  await settings.page.evaluate(async () => {
    await window.settings.getState().setSoundEnabled(true);
    await window.settings.getState().setSoundPreset("chime");
  });
  await eventually(async () => (await stateOf(dock)).soundPreset === "chime", "the dock's page taking the change");
  assert.deepEqual(await stateOf(dock), { soundEnabled: true, soundPreset: "chime", stored: "chime" });
  assert.deepEqual(await stateOf(settings), await stateOf(dock));
  await delay(300);
  assert.deepEqual(dock.sent.slice(quietBefore), [], "the receiving page sent nothing");
  const senderKinds = settings.sent.map((frame) => frame.cmd);
  assert.ok(senderKinds.includes("plugin:event|emit"), `the sender announced the change: ${senderKinds}`);
  await dock.page.close();
  await settings.page.close();
});
