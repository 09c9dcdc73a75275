// The dock's page with a full history of 500 items, in headless Chromium through the bridge:
// the time from "dock:show-trigger" to the first frame that shows the cards (median of several
// showings), from a keystroke in the search to the next painted frame, and the page's JavaScript
// heap at rest after a garbage collection. Prints the figures beside their budgets; not a test.
import path from "node:path";
import { fileURLToPath } from "node:url";


const SHOWINGS = 15;
const KEYSTROKES = "seeded item 04";
const KEYSTROKE_ROUNDS = 4;

// The value that `share` of the values do not exceed.
const percentile = (values, share) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
};
const median = (values) => percentile(values, 0.5);

// Runs in the page before its own scripts: notes when the show trigger arrives, and from then on
// the first animation frame in which the visible dock has cards.
function watchShowTrigger() {
  const Native = window.WebSocket;
  window.__showings = [];
  window.WebSocket = class extends Native {
    constructor(...args) {
      super(...args);
      this.addEventListener("message", (message) => {
        if (typeof message.data !== "string" || !message.data.includes('"dock:show-trigger"')) return;
        const trigger = performance.now();
        const frame = () => {
          const shown = document.querySelector('.dock-shell[data-visible="1"] [data-idx]');
          if (shown) window.__showings.push(performance.now() - trigger);
          else requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
      });
    }
  };
}

async function showTimes(page) {
  for (let n = 0; n < SHOWINGS; n++) {
    await showDock(page);
    await hideDock(page);
    await page.waitForTimeout(250);
  }
  return page.evaluate(() => window.__showings);
}

// Each keystroke's time from its keydown to the first task after the next frame was painted.
async function keystrokeTimes(page) {
  await showDock(page);
  await page.keyboard.press("Control+F");
  await page.waitForSelector('input[aria-label="Search"]');
  await page.evaluate(() => {
    window.__keystrokes = [];
    window.addEventListener(
      "keydown",
      (event) => {
        // Only the typed characters: emptying the field between rounds is not measured.
        if (event.key.length !== 1) return;
        const start = event.timeStamp;
        requestAnimationFrame(() => {
          const after = new MessageChannel();
          after.port1.onmessage = () => window.__keystrokes.push(performance.now() - start);
          after.port2.postMessage(null);
        });
      },
      true,
    );
  });
  // Several rounds, the field emptied between them without a keystroke, for a steadier median.
  for (let round = 0; round < KEYSTROKE_ROUNDS; round++) {
    await page.fill('input[aria-label="Search"]', "");
    await page.waitForTimeout(250);
    for (const key of KEYSTROKES) {
      await page.keyboard.type(key);
      await page.waitForTimeout(60);
    }
  }
  return page.evaluate(() => window.__keystrokes);
}

async function heapAtRest(page) {
  await page.keyboard.press("Escape");
  await page.waitForTimeout(1000);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("HeapProfiler.collectGarbage");
  const { usedSize } = await cdp.send("Runtime.getHeapUsage");
  return usedSize / (1024 * 1024);
}

function report(name, value, unit, budget) {
  const verdict = value <= budget ? "within budget" : "OVER BUDGET";
  console.log(`${name.padEnd(44)} ${value.toFixed(1).padStart(8)} ${unit.padEnd(3)} (budget ${budget} ${unit}: ${verdict})`);
}

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
// Named before the harness loads, which reads it once as it is imported: `make bench` builds the
// release build only.
process.env.QUORBIN_PROGRAM ??= path.join(repo, "build", "release", "quorbin");
const { hideDock, openDock, seedHistory, showDock } = await import("../e2e/tests/dock.js");
const { eventually, pageModuleSource, startBrowser, startProgram } = await import("../e2e/tests/harness.js");
const session = { program: await startProgram(), chrome: await startBrowser() };
try {
  await session.chrome.context.addInitScript(watchShowTrigger);
  const { page } = await openDock(session);
  await seedHistory(page, pageModuleSource("bridge/ipc.ts"), session.program.dataFolder, 500);
  await page.reload();
  await page.waitForSelector('.dock-shell[data-visible="0"]');
  await eventually(async () => (await page.locator("[data-idx]").count()) > 0, "the seeded cards");
  const showings = await showTimes(page);
  const keystrokes = await keystrokeTimes(page);
  const heap = await heapAtRest(page);
  console.log(`dock page, 500 items: ${showings.length} showings, ${keystrokes.length} keystrokes`);
  report("show trigger to first frame with cards, median", median(showings), "ms", 100);
  report("search keystroke to next painted frame, median", median(keystrokes), "ms", 16);
  report("search keystroke to next painted frame, 90th", percentile(keystrokes, 0.9), "ms", 16);
  report("search keystroke to next painted frame, worst", Math.max(...keystrokes), "ms", 16);
  report("JavaScript heap at rest", heap, "MB", 30);
} finally {
  try {
    await session.chrome.stop();
  } finally {
    await session.program.stop();
  }
}
