// A few of the program's commands driven through the page's bridge module.
import assert from "node:assert/strict";
import { test } from "node:test";

import { admittedPage, evaluateWithBridge, useProgramAndBrowser } from "./harness.js";

const session = useProgramAndBrowser();

test("list_items after a copy, set_pinned, a wrong argument and an unknown command", async () => {
  const page = await admittedPage(session.chrome.context, session.program);
  const seen = await evaluateWithBridge(page, async ({ ipc, sim, updated }) => {
    await sim.copyText("editor.exe", "pin me");
    const { id } = await updated;
    const listed = await ipc.invoke("list_items", {});
    const pinned = await ipc.invoke("set_pinned", { id, pinned: true });
    const afterPin = await ipc.invoke("list_items", { limit: 5 });
    const wrong = await ipc.invoke("set_pinned", { id, pinned: "yes" }).catch((error) => error);
    const unknown = await ipc.invoke("x").catch((error) => error);
    return { id, listed, pinned, afterPin, wrong, unknown };
  });
  assert.deepEqual(
    seen.listed.map((item) => [item.id, item.textPreview, item.isPinned]),
    [[seen.id, "pin me", false]],
  );
  assert.equal(seen.afterPin[0].id, seen.id);
  assert.equal(seen.afterPin[0].isPinned, true);
  assert.equal(typeof seen.wrong, "string", "an argument failure is the plain text, not {message}");
  assert.equal(seen.pinned, null);
  assert.match(seen.wrong, /^invalid args `pinned` for command `set_pinned`: /);
  assert.equal(seen.unknown, "Command x not found");
  await page.close();
});
