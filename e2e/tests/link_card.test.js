// A link copied while Link Previews was off shows its own text, on the dock's card and on its
// floating card, once previews are on: nothing will fetch its preview, so no placeholder may wait
// for one. The same after the program started again, where previews are on from the start.
import assert from "node:assert/strict";
import { test } from "node:test";

import { copyFrom, hideDock, invokeIn, loadSettleAnswered, openDock, showDock } from "./dock.js";
import { eventually, pageModuleSource, startProgram, useProgramAndBrowser } from "./harness.js";
import { invokesOf, recordInvokes } from "./invokes.js";
import { simOneFrom } from "./sim.js";

// Without a port of its own, the bridge takes the last run's again, so that after the restart
// the pages keep their origin and their stored settings.
const session = useProgramAndBrowser({ bridgePort: null });

const EDITOR = "editor.exe";
const LINK = "https://example.com/notes/release-checklist";
let ipcSource;
const invoke = (page, cmd, args) => invokeIn(page, (ipcSource ??= pageModuleSource("bridge/ipc.ts")), cmd, args);

// The dock's only card, the link's: its body is the link text, with no placeholder in its place.
async function expectDockCardShowsTheLink(page, what) {
  const card = page.locator('[data-idx="0"]');
  await card.waitFor();
  assert.equal(await page.locator("[data-idx]").count(), 1);
  assert.equal(await card.getByTestId("link-loading").count(), 0, `${what}: the card waits on no preview`);
  assert.ok((await card.innerText()).includes(LINK), `${what}: the card shows the link`);
}

// Pins the item and opens its floating card's page, as the web view would; resolves once the
// card shows its item.
async function floatingCard(dock, id) {
  const label = `float-${id.replaceAll("-", "")}`;
  await invoke(dock, "pin_to_desktop", { id, x: 300, y: 200 });
  await eventually(async () => (await simOneFrom(dock, { op: "windows" })).some((w) => w.label === label), "the card's window built");
  const page = await session.chrome.context.newPage();
  await page.goto(`${session.program.url}/w/${label}/index.html?window=floating&id=${id}`);
  await page.locator('[data-view="floating"][data-state="shown"]').waitFor();
  return page;
}

async function expectFloatingCardShowsTheLink(dock, id, what) {
  const page = await floatingCard(dock, id);
  assert.equal(await page.getByText("Loading preview…").count(), 0, `${what}: the floating card waits on no preview`);
  assert.equal(await page.locator("pre").innerText(), LINK, `${what}: the floating card shows the link`);
  await page.close();
}

// The dock's page, loaded again with its invokes recorded, once it has read the previews switch
// from the program (on: it is not stored, so every start has it on) and settled hidden. The page
// has previews on from its first card on, so a card drawn without the placeholder was drawn with
// previews on.
async function dockWithPreviewsOn() {
  const { page } = await openDock(session);
  const invokes = recordInvokes(page);
  await page.reload();
  await eventually(async () => invokesOf(invokes, ["get_link_previews_enabled"]).some((i) => i.answer === "resolve"), "the dock reading the previews switch");
  await eventually(async () => loadSettleAnswered(invokes, "finalize_dock_hide"), "the reloaded dock settling at load");
  assert.equal(await invoke(page, "get_link_previews_enabled"), true);
  return page;
}

test("a link copied while previews were off shows its text on the dock and the floating card, also after a restart", async () => {
  const dock = await dockWithPreviewsOn();
  await simOneFrom(dock, { op: "add_app", image: EDITOR });
  // Off in the program only: the pages keep previews on, as they are once the user switches
  // them on again, and every card below is drawn with previews on.
  await invoke(dock, "set_link_previews_enabled", { enabled: false });
  await copyFrom(dock, EDITOR, { CF_UNICODETEXT: LINK });
  await invoke(dock, "set_link_previews_enabled", { enabled: true });
  const [item] = await invoke(dock, "list_items", { limit: 5 });
  assert.equal(item.contentType, "url");
  assert.equal(item.linkPreview.fetchedAt, null, "nothing was fetched");

  await showDock(dock);
  await expectDockCardShowsTheLink(dock, "as copied");
  await hideDock(dock);
  await showDock(dock);
  await expectDockCardShowsTheLink(dock, "shown again");
  await expectFloatingCardShowsTheLink(dock, item.id, "as copied");

  for (const page of session.chrome.context.pages()) await page.close();
  const { folder } = session.program;
  await session.program.end();
  session.program = await startProgram({ folder, bridgePort: null });
  const restarted = await dockWithPreviewsOn();
  await showDock(restarted);
  await expectDockCardShowsTheLink(restarted, "after a restart");
  await expectFloatingCardShowsTheLink(restarted, item.id, "after a restart");
});
