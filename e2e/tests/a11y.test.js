// The accessibility check that the view tests rely on finds what it must find.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { expectNoSeriousViolations, seriousViolations } from "./a11y.js";
import { startBrowser } from "./harness.js";

let chrome;
before(async () => {
  chrome = await startBrowser();
});
after(async () => {
  await chrome?.stop();
});

test("a nameless button and an unlabelled field fail the check; named ones pass", async () => {
  const page = await chrome.context.newPage();
  await page.setContent('<html lang="en"><head><title>t</title></head><body><main><button></button><input type="text"></main></body></html>');
  const ids = (await seriousViolations(page)).map((violation) => violation.id).sort();
  assert.deepEqual(ids, ["button-name", "label"]);
  await assert.rejects(expectNoSeriousViolations(page, "nameless controls"), /button-name/);

  await page.setContent('<html lang="en"><head><title>t</title></head><body><main><button>Copy</button><input type="text" aria-label="Search"></main></body></html>');
  await expectNoSeriousViolations(page, "named controls");
  await page.close();
});
