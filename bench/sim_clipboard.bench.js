// A simulated application's copy of a large text over /sim, and the simulated editor's paste of
// it, asked for from inside a page the bridge served as the desktop's page asks for them: the
// time from the request to its reply, the connection's opening included (median of several
// rounds, each with a text of its own). Prints the figures beside their budgets; not a test.
import "./release_program.js";

import { openDock } from "../e2e/tests/dock.js";
import { evaluateWithBridge, startBrowser, startProgram } from "../e2e/tests/harness.js";
import { report } from "./report.js";

const MEGABYTES = 5;
const ROUNDS = 3;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Runs in the dock's page with the round's parameters in `window.benchRound`: `round` makes the
// text its own, so that the program stores each round's copy as a new item. The paste waits for
// the program to have taken the copy in, since it has the clipboard open meanwhile.
async function timedRound({ sim, updated }) {
  const { app, megabytes, round } = window.benchRound;
  const timed = async (ops) => {
    const start = performance.now();
    const values = await sim.simRequests(ops);
    return [performance.now() - start, values.at(-1)];
  };
  // Lines of words with a few letters beyond ASCII, as a long document has.
  const line = `round ${round}: the quick brown fox jumps over the lazy dog, ёжик и заяц — 12345\r\n`;
  const text = line.repeat(Math.ceil((megabytes << 20) / line.length)).slice(0, megabytes << 20);
  if (round === 0) await sim.simRequests([{ op: "add_app", image: app, paste_formats: ["CF_UNICODETEXT"] }]);
  const [copy, copied] = await timed([{ op: "copy", app, formats: { CF_UNICODETEXT: text } }]);
  if (copied !== true) throw new Error("the copy found the clipboard open");
  await updated;
  await sim.simRequests([{ op: "focus", app }]);
  const ctrlV = [{ vk: 0x11 }, { vk: 0x56 }, { vk: 0x56, up: true }, { vk: 0x11, up: true }];
  const [paste, [read]] = await timed([{ op: "type", keys: ctrlV }, { op: "pastes", app, from: round }]);
  if (!read?.opened || read.format !== 13) throw new Error(`the paste read no text: ${JSON.stringify(read)?.slice(0, 80)}`);
  const bytes = atob(read.base64).length;
  if (bytes !== (text.length + 1) * 2) throw new Error(`the paste read ${bytes} bytes of ${text.length} characters`);
  return { copy, paste };
}

const session = { program: await startProgram(), chrome: await startBrowser() };
try {
  const { page } = await openDock(session);
  const copies = [];
  const pastes = [];
  for (let round = 0; round < ROUNDS; round++) {
    await page.evaluate((parameters) => (window.benchRound = parameters), { app: "editor.exe", megabytes: MEGABYTES, round });
    const { copy, paste } = await evaluateWithBridge(page, timedRound);
    copies.push(copy);
    pastes.push(paste);
  }
  console.log(`simulated clipboard, ${MEGABYTES} MB of text: ${ROUNDS} rounds`);
  report("/sim copy, request to reply, median", median(copies), "ms", 500);
  report("editor's Ctrl+V and its text read, median", median(pastes), "ms", 500);
} finally {
  try {
    await session.chrome.stop();
  } finally {
    await session.program.stop();
  }
}
