// The page settings survive a restart of the program: the bridge listens on the port of the last
// run, so the pages keep their origin and with it their local storage.
import assert from "node:assert/strict";
import { after, test } from "node:test";

import { admittedPage, eventually, startBrowser, startProgram } from "./harness.js";

const session = {};
after(async () => {
  try {
    await session.chrome?.stop();
  } finally {
    await session.program?.stop();
  }
});

const theme = (page) => page.evaluate(() => document.documentElement.getAttribute("data-theme"));

test("the light theme chosen in the settings window is still chosen after the program started again", async () => {
  session.program = await startProgram({ bridgePort: null });
  session.chrome = await startBrowser();
  const { context } = session.chrome;
  await admittedPage(context, session.program);
  const settings = await context.newPage();
  await settings.goto(`${session.program.url}/w/settings/index.html?window=settings`);
  await settings.getByRole("heading", { level: 1 }).waitFor();
  assert.equal(await theme(settings), "dark");
  await settings.getByRole("button", { name: /^Theme / }).click();
  await settings.getByRole("option", { name: "Light", exact: true }).click();
  await eventually(async () => (await theme(settings)) === "light", "the settings window turning light");
  for (const page of context.pages()) await page.close();

  const { url, folder } = session.program;
  await session.program.end();
  session.program = await startProgram({ folder, bridgePort: null });
  assert.equal(session.program.url, url, "the same address as the last run");
  assert.ok(session.program.log.some((line) => line.endsWith(`bridge listening on ${url}`)), "the log names it");

  const dock = await admittedPage(context, session.program);
  assert.equal(await theme(dock), "light", "the dock's page starts light");
  assert.equal(await dock.evaluate(() => localStorage.getItem("quorbin.theme")), "light");
});
