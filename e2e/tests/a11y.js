// Accessibility checks of a page as it stands: axe-core run inside the page, with only the
// violations that keep a person from using it (impact "serious" or "critical") failing a test.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// Evaluated through the debugging protocol, so the page's content security policy does not apply.
// `exclude` lists selectors of parts of the page left out of the check.
async function runAxe(page, exclude) {
  if (!(await page.evaluate(() => typeof window.axe === "object"))) await page.evaluate(axeSource);
  return page.evaluate(async (left) => {
    const context = left.length ? { exclude: left.map((selector) => [selector]) } : document;
    const { violations } = await window.axe.run(context, { resultTypes: ["violations"] });
    return violations.map(({ id, impact, help, nodes }) => ({ id, impact, help, targets: nodes.map((node) => node.target.join(" ")) }));
  }, exclude);
}

/** The serious and critical violations on `page`: [{id, impact, help, targets}]. */
export async function seriousViolations(page, { exclude = [] } = {}) {
  return (await runAxe(page, exclude)).filter((violation) => violation.impact === "serious" || violation.impact === "critical");
}

/** Fails with the list of serious and critical violations on `page`, `what` naming the state checked. */
export async function expectNoSeriousViolations(page, what, { exclude = [] } = {}) {
  const found = await seriousViolations(page, { exclude });
  assert.deepEqual(found, [], `${what}: ${JSON.stringify(found, null, 2)}`);
}
