import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { bridgeModuleSource, startBrowser, startHost } from "./harness.js";

let host;
let chrome;

before(async () => {
  host = await startHost();
  chrome = await startBrowser();
});

after(async () => {
  await chrome?.stop();
  host?.stop();
});

// Opens the admission address in `context` and lands on the dock's page.
async function admittedPage(context) {
  const page = await context.newPage();
  await page.goto(`${host.url}/?token=${host.token}`);
  return page;
}

test("the admission address leads to the dock's page, which knows its label", async () => {
  const page = await admittedPage(chrome.context);
  assert.equal(page.url(), `${host.url}/w/main/index.html`);
  assert.deepEqual(await page.evaluate(() => window.__QUORBIN__), { label: "main" });
  assert.equal(await page.locator("#root").count(), 1);
  await page.close();
});

test("a command invoked through the bridge module answers, and its event arrives first", async () => {
  const page = await admittedPage(chrome.context);
  const seen = await page.evaluate(async (source) => {
    const ipc = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    const order = [];
    const event = new Promise((resolve) =>
      ipc.listen("e2e-ping", (e) => {
        order.push("event");
        resolve(e.payload);
      }),
    );
    const reply = await ipc.invoke("e2e_emit", { event: "e2e-ping", payload: { n: 1 } });
    order.push("reply");
    const echoed = await ipc.invoke("e2e_echo", { hello: "world" });
    const refused = await ipc.invoke("plugin:global-shortcut|register", {}).catch((error) => error);
    return { reply, payload: await event, order, echoed, refused };
  }, bridgeModuleSource());
  assert.deepEqual(seen, {
    reply: "e2e-ping",
    payload: { n: 1 },
    order: ["event", "reply"],
    echoed: { hello: "world" },
    refused: "plugin:global-shortcut|register not allowed on window 'main'",
  });
  await page.close();
});

test("two windows' pages share local storage", async () => {
  const dock = await admittedPage(chrome.context);
  await dock.evaluate(() => window.localStorage.setItem("e2e.shared", "from the dock"));
  const settings = await chrome.context.newPage();
  await settings.goto(`${host.url}/w/settings/index.html?window=settings`);
  assert.equal(await settings.evaluate(() => window.__QUORBIN__.label), "settings");
  assert.equal(await settings.evaluate(() => window.localStorage.getItem("e2e.shared")), "from the dock");
  await dock.close();
  await settings.close();
});

test("a page without admission gets nothing", async () => {
  const stranger = await chrome.browser.newContext();
  const page = await stranger.newPage();
  for (const address of [`${host.url}/w/main/index.html`, `${host.url}/?token=${"0".repeat(64)}`]) {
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
