// What the settings window's browser tests share: the settings window's page, requests to the
// simulated desktop and the page's bridge from any admitted page, and the toasts the pages send.
import { admittedPage, pageModuleSource } from "./harness.js";
import { simRequests } from "./sim.js";

/** The admitted dock page and the settings window's page, both in `session`'s browser. */
export async function openSettingsWindow(session) {
  const dock = await admittedPage(session.chrome.context, session.program);
  const settings = await session.chrome.context.newPage();
  await settings.setViewportSize({ width: 920, height: 640 });
  await settings.goto(`${session.program.url}/w/settings/index.html?window=settings`);
  await settings.getByRole("heading", { level: 1 }).waitFor();
  return { dock, settings };
}

/** Sends `ops` to the simulated desktop from inside `page`; resolves with their values. */
export function sim(page, ops) {
  return page.evaluate(
    async ({ source, ops }) => {
      const { simRequests } = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
      return simRequests(ops);
    },
    { source: `export ${simRequests.toString()}`, ops },
  );
}

/**
 * Loads the page's bridge module into `page` as `window.ipc` and records every toast request any
 * window sends in `window.toasts`.
 */
export async function loadBridge(page) {
  await page.evaluate(async (source) => {
    const ipc = await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
    window.ipc = ipc;
    window.toasts = [];
    ipc.listen("quorbin:notify", (event) => window.toasts.push(event.payload));
    // The listener is attached once its connection is open.
    await ipc.invoke("item_count");
  }, pageModuleSource("bridge/ipc.ts"));
}

export function invokeIn(page, cmd, args = {}) {
  return page.evaluate(({ cmd, args }) => window.ipc.invoke(cmd, args), { cmd, args });
}

/** Whether the window labelled `label` is visible on the simulated desktop. */
export async function windowVisible(page, label) {
  const [windows] = await sim(page, [{ op: "windows" }]);
  return windows.find((w) => w.label === label)?.visible === true;
}
