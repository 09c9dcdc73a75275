// A simulated application's copy of a large text over /sim, and the simulated editor's paste of
// it, asked for from inside a page the bridge served as the desktop's page asks for them, with the
// desktop page's own modules over its own kind of connection, open beforehand: the copy from its
// request to its reply, the paste from the Ctrl+V to the pasted text in hand (median of several
// rounds, each with a text of its own). Prints the figures beside their budgets; not a test.
//
// Chromium is driven over a bare DevTools connection that only opens the page and evaluates in
// it, not through Playwright: Playwright enables the Network domain on every page it attaches to,
// and Chromium then copies each WebSocket message's whole body into DevTools messages, which added
// most of a second to the copy and almost half a second to the paste. A person's browser has no
// DevTools attached, and that browser is what the budgets are for.
import "./release_program.js";

import { simRequests } from "../e2e/tests/sim.js";
import { admissionAddress, bridgeSources, eventually, pageModuleSource, runWithBridge, startChromium, startProgram } from "../e2e/tests/harness.js";
import { connectDevTools } from "./cdp.js";
import { report } from "./report.js";

const MEGABYTES = 5;
const ROUNDS = 3;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The desktop page's modules that its editor copies and pastes with, each bundled on its own.
const DESKTOP_MODULES = ["sim.ts", "sim_clipboard.ts", "unicode_text.ts"];

// Runs in the dock's page with the round's parameters in `window.benchRound`: `round` makes the
// text its own, so that the program stores each round's copy as a new item. The paste waits for
// the program to have taken the copy in, since it has the clipboard open meanwhile.
async function timedRound({ updated }) {
  const { app, megabytes, round, desktopSources } = window.benchRound;
  const load = (source) => import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
  const [{ openSim }, { copyText, pastesOf }, { utf16Text }] = await Promise.all(desktopSources.map(load));
  // One connection for every round, as the desktop's page keeps its own.
  window.benchSim ??= await openSim();
  const sim = window.benchSim;
  // Lines of words with a few letters beyond ASCII, as a long document has.
  const line = `round ${round}: the quick brown fox jumps over the lazy dog, ёжик и заяц — 12345\r\n`;
  const text = line.repeat(Math.ceil((megabytes << 20) / line.length)).slice(0, megabytes << 20);
  if (round === 0) await sim.request({ op: "add_app", image: app, paste_formats: ["CF_UNICODETEXT"] });
  const copyStart = performance.now();
  const copied = await copyText(sim, app, text);
  const copy = performance.now() - copyStart;
  if (copied !== true) throw new Error("the copy found the clipboard open");
  await updated;
  await sim.request({ op: "focus", app });
  const ctrlV = [{ vk: 0x11 }, { vk: 0x56 }, { vk: 0x56, up: true }, { vk: 0x11, up: true }];
  const pasteStart = performance.now();
  await sim.request({ op: "type", keys: ctrlV });
  const [read] = await pastesOf(sim, app, round);
  const pasted = read?.format === 13 ? utf16Text(read.bytes) : null;
  const paste = performance.now() - pasteStart;
  if (!read?.opened || pasted === null) throw new Error(`the paste read no text: ${JSON.stringify(read)?.slice(0, 80)}`);
  if (pasted !== text) throw new Error(`the paste read ${pasted.length} characters of ${text.length}`);
  return { copy, paste };
}

// `work(argument)` evaluated in `page`: each is sent as source, as Playwright sends them.
const evaluateIn = (page, work, argument) => page.evaluate(`(${work})(${JSON.stringify(argument)})`);

// Whether `condition` (an expression) holds in `page`; false while a navigation has left the page
// without a document to evaluate in.
async function holds(page, condition) {
  try {
    return await page.evaluate(condition);
  } catch (error) {
    if (/^Runtime\.evaluate: .*(context|navigated)/i.test(error.message)) return false;
    throw error;
  }
}

// The dock's page, admitted, once the dock has settled hidden at load. The admission's redirect
// leads to the simulated desktop's page, which starts applications of its own: as the harness's
// admit does, it is fetched without following the redirect, from a page of the bridge's origin
// that runs no script (its icon, admitted by the token in its address).
async function openDock(devTools, program) {
  const page = await devTools.openPage(`${program.url}/icon.png?token=${program.token}`);
  await eventually(() => holds(page, `location.origin === ${JSON.stringify(program.url)} && document.readyState === "complete"`), "the icon loading");
  await page.evaluate(`fetch(${JSON.stringify(admissionAddress(program))}, { redirect: "manual" }).then(() => true)`);
  // Started from a timer, so that this evaluation has answered before the navigation can end the
  // document it runs in (which fails it with "Inspected target navigated or closed").
  await page.evaluate(`setTimeout(() => location.assign("/w/main/index.html")), true`);
  const settled = `(async () => {
    if (location.pathname !== "/w/main/index.html" || !document.querySelector('.dock-shell[data-visible="0"]')) return false;
    const [windows, idle] = await (${simRequests})([{ op: "windows" }, { op: "idle" }]);
    return idle && !windows.find((window) => window.label === "main").visible;
  })()`;
  await eventually(() => holds(page, settled), "the dock's page settling hidden at load");
  return page;
}

const program = await startProgram();
try {
  const chrome = await startChromium();
  try {
    const devTools = await connectDevTools(chrome.endpoint);
    try {
      const page = await openDock(devTools, program);
      const desktopSources = DESKTOP_MODULES.map((entry) => pageModuleSource(entry, "desktop"));
      const copies = [];
      const pastes = [];
      for (let round = 0; round < ROUNDS; round++) {
        await evaluateIn(page, (parameters) => (window.benchRound = parameters), { app: "editor.exe", megabytes: MEGABYTES, round, desktopSources });
        const { copy, paste } = await evaluateIn(page, runWithBridge, bridgeSources(timedRound));
        copies.push(copy);
        pastes.push(paste);
      }
      console.log(`simulated clipboard, ${MEGABYTES} MB of text: ${ROUNDS} rounds`);
      report("/sim copy, request to reply, median", median(copies), "ms", 500);
      report("editor's Ctrl+V and its text read, median", median(pastes), "ms", 500);
    } finally {
      devTools.close();
    }
  } finally {
    await chrome.stop();
  }
} finally {
  await program.stop();
}
