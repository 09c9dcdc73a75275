import assert from "node:assert/strict";
import { test } from "node:test";

import { admissionAddress, admit, admittedPage, pageModuleSource, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();

test("the admission address leads to the simulated desktop; the dock's page knows its label", async () => {
  const desktop = await session.chrome.context.newPage();
  // Loaded before it is closed: Chromium can leave a close that races a loading document
  // unanswered, and the test would wait for it forever.
  await desktop.goto(admissionAddress(session.program));
  assert.equal(desktop.url(), `${session.program.url}/desktop`);
  await desktop.close();
  const page = await admittedPage(session.chrome.context, session.program);
  assert.equal(page.url(), `${session.program.url}/w/main/index.html`);
  assert.deepEqual(await page.evaluate(() => window.__QUORBIN__), { label: "main" });
  assert.equal(await page.locator("#root").count(), 1);
  await page.close();
});

test("the page's commands go to the dispatcher; built-in operations pass the capability check", async () => {
  const page = await admittedPage(session.chrome.context, session.program);
  const seen = await page.evaluate(async (source) => {
    const ipc = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    const count = await ipc.invoke("item_count");
    const refused = await ipc.invoke("plugin:global-shortcut|register", {}).catch((error) => error);
    return { count, refused };
  }, pageModuleSource("bridge/ipc.ts"));
  assert.deepEqual(seen, { count: 0, refused: "plugin:global-shortcut|register not allowed on window 'main'" });
  await page.close();
});

test("two windows' pages share local storage", async () => {
  const dock = await admittedPage(session.chrome.context, session.program);
  await dock.evaluate(() => window.localStorage.setItem("e2e.shared", "from the dock"));
  const settings = await session.chrome.context.newPage();
  await settings.goto(`${session.program.url}/w/settings/index.html?window=settings`);
  assert.equal(await settings.evaluate(() => window.__QUORBIN__.label), "settings");
  assert.equal(await settings.evaluate(() => window.localStorage.getItem("e2e.shared")), "from the dock");
  await dock.close();
  await settings.close();
});

test("a page without admission gets nothing", async () => {
  const stranger = await session.chrome.browser.newContext();
  const page = await stranger.newPage();
  for (const address of [`${session.program.url}/w/main/index.html`, `${session.program.url}/?token=${"0".repeat(64)}`]) {
    const answered = page.waitForEvent("response");
    // The browser shows its own error page for an empty refusal, so the navigation itself fails.
    await page.goto(address).catch(() => {});
    const response = await answered;
    assert.equal(response.status(), 403, address);
    assert.equal(response.headers()["content-length"], "0", address);
    assert.equal(response.headers()["content-type"], undefined, address);
  }
  assert.deepEqual(await stranger.cookies(), []);
  await stranger.close();
});

test("an invoke over the frame limit is rejected; the page's bridge connects again, invokes and hears events", async () => {
  const context = session.chrome.context;
  await admit(context, session.program);
  const page = await context.newPage();
  // The close codes of the page's sockets, as the page saw them.
  await page.addInitScript(() => {
    const Socket = window.WebSocket;
    window.__closeCodes = [];
    window.WebSocket = class extends Socket {
      constructor(...args) {
        super(...args);
        this.addEventListener("close", (event) => window.__closeCodes.push(event.code));
      }
    };
  });
  await page.goto(`${session.program.url}/w/settings/index.html?window=settings`);
  const seen = await page.evaluate(async (source) => {
    const ipc = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    const heard = [];
    ipc.listen("e2e-after-reconnect", (event) => heard.push(event.payload));
    const before = await ipc.invoke("item_count");
    const tooBig = await ipc.invoke("item_count", { filler: "a".repeat(17 << 20) }).then(
      (value) => ({ resolved: value }),
      (error) => ({ rejected: error }),
    );
    const after = await ipc.invoke("item_count");
    await ipc.emit("e2e-after-reconnect", { n: 1 });
    // The emit's answer follows its event on the same connection.
    return { before, tooBig, after, heard, closeCodes: window.__closeCodes.slice() };
  }, pageModuleSource("bridge/ipc.ts"));
  assert.deepEqual(seen.tooBig, { rejected: "IPC connection closed" });
  assert.equal(seen.after, seen.before);
  assert.deepEqual(seen.heard, [{ n: 1 }]);
  // The bridge module's socket closed with the host's reason; the page's own app keeps its own.
  assert.ok(seen.closeCodes.includes(1009), `close codes: ${JSON.stringify(seen.closeCodes)}`);
  assert.ok(!seen.closeCodes.includes(1006), `close codes: ${JSON.stringify(seen.closeCodes)}`);
  await page.close();
});
