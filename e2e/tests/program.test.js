// The program from the outside: what `make run` leaves in its data folder, the dock opened
// through the bridge, and a copy by another application reaching the dock's page.
import assert from "node:assert/strict";
import { existsSync, statSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";

import { admittedPage, evaluateWithBridge, schemaVersion, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();

test("the data folder holds the store at schema version 4 and bridge.json", () => {
  const database = path.join(session.program.dataFolder, "quorbin.db");
  assert.ok(existsSync(database));
  assert.equal(schemaVersion(database), 4);
  const bridgeFile = path.join(session.program.dataFolder, "bridge.json");
  assert.equal(statSync(bridgeFile).mode & 0o777, 0o600);
  assert.match(session.program.url, /^http:\/\/127\.0\.0\.1:\d+$/);
  assert.match(session.program.token, /^[0-9a-f]{64}$/);
});

test("the dock opens through the bridge and a text another application copies arrives as clipboard-updated", async () => {
  const page = await admittedPage(session.chrome.context, session.program);
  assert.equal(page.url(), `${session.program.url}/w/main/index.html`);
  assert.equal(await page.locator("#root").count(), 1);
  const seen = await evaluateWithBridge(page, async ({ ipc, sim, updated }) => {
    const copied = await sim.copyText("notepad.exe", "hello from notepad");
    const payload = await updated;
    const items = await ipc.invoke("list_items", { limit: 10 });
    return { copied, payload, items };
  });
  assert.equal(seen.copied, true);
  assert.equal(seen.payload.inserted, true);
  assert.match(seen.payload.id, /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
  assert.equal(seen.items.length, 1);
  assert.equal(seen.items[0].id, seen.payload.id);
  await page.close();
});
