// What every browser test needs: the program with data folders of its own, Chromium with a fresh
// profile, the page's own modules bundled from their source for evaluation in a page, and a
// reader of the store's schema version.
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { setTimeout as delay } from "node:timers/promises";
import { createInterface } from "node:readline";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

import { copyText, simRequests } from "./sim.js";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const program = process.env.QUORBIN_PROGRAM ?? path.join(repo, "build", "dev", "quorbin");
// The browser itself, not Debian's wrapper script, which adds flags of its own.
const browserProgram = process.env.QUORBIN_CHROMIUM ?? "/usr/lib/chromium/chromium";
export const BROWSER_FLAGS = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];

// The process groups this test file started and has not stopped yet. When the test runner ends
// the file early (a test past its time limit), its after-hooks never run: the groups are killed
// on the way out instead, since a program left behind holds the runner's output pipe and keeps
// the whole run from ending.
const liveGroups = new Set();
function killLiveGroups() {
  for (const pid of liveGroups) {
    try {
      process.kill(-pid, "SIGKILL");
    } catch {
      // already gone
    }
  }
  liveGroups.clear();
}
process.on("exit", killLiveGroups);
process.on("SIGTERM", () => {
  killLiveGroups();
  process.exit(143);
});

function startGroup(command, args, options) {
  const child = spawn(command, args, { ...options, detached: true });
  liveGroups.add(child.pid);
  return child;
}

// Stops a process group started by `startGroup`: SIGTERM first, SIGKILL for what is still
// there after `grace` ms, and resolves only once no process of the group is left, so that nothing
// still writes into the folders the caller removes next.
async function stopGroup(child, grace = 5000) {
  const signal = (name) => {
    try {
      process.kill(-child.pid, name);
      return true;
    } catch {
      return false; // ESRCH: the group is gone
    }
  };
  signal("SIGTERM");
  for (let waited = 0; waited < grace && signal(0); waited += 50) await delay(50);
  while (signal("SIGKILL")) await delay(50);
  if (child.exitCode === null && child.signalCode === null) await new Promise((resolve) => child.once("exit", resolve));
  liveGroups.delete(child.pid);
}

// Resolves with the first line of `stream` that `match` accepts.
function firstLine(stream, match, what) {
  return new Promise((resolve, reject) => {
    const lines = createInterface({ input: stream });
    lines.on("line", (line) => {
      const found = match(line);
      if (found) resolve(found);
    });
    lines.on("close", () => reject(new Error(`${what} ended before it was ready`)));
  });
}

// Starts the program as `make run` does, but with its own roaming and local application data
// folders, its own single-instance folder and any free port. Resolves once its log shows setup's
// last step, with bridge.json's address and token. `folder` starts it again in the folders of an
// earlier run that `end` left; `bridgePort` null leaves QUORBIN_BRIDGE_PORT unset, so that the
// bridge takes the port of the last run. A later start (the default) finds the first run's welcome
// marker already written, so that no welcome shows the dock by itself while a test works with it;
// `firstRun` leaves the data folder empty.
export async function startProgram({
  folder = mkdtempSync(path.join(tmpdir(), "quorbin-e2e-")),
  bridgePort = "0",
  firstRun = false,
} = {}) {
  const env = {
    ...process.env,
    APPDATA: path.join(folder, "roaming"),
    LOCALAPPDATA: path.join(folder, "local"),
    XDG_RUNTIME_DIR: path.join(folder, "run"),
    QUORBIN_LOG: "info",
    NO_COLOR: "1",
  };
  if (bridgePort === null) delete env.QUORBIN_BRIDGE_PORT;
  else env.QUORBIN_BRIDGE_PORT = bridgePort;
  mkdirSync(env.XDG_RUNTIME_DIR, { mode: 0o700, recursive: true });
  const dataFolder = path.join(folder, "roaming", "com.quorbin.app");
  if (!firstRun) {
    mkdirSync(dataFolder, { recursive: true });
    writeFileSync(path.join(dataFolder, "welcome_shown.flag"), "1");
  }
  const child = startGroup(program, [], { env, stdio: ["ignore", "pipe", "inherit"] });
  const log = [];
  // Setup's last logged step, registered or refused.
  const setupDone = /registered global hotkey: quickpaste\.toggle|failed to register quickpaste hotkey/;
  await firstLine(
    child.stdout,
    (line) => {
      log.push(line);
      return setupDone.test(line);
    },
    "the program",
  );
  child.stdout.resume();
  const { url, token } = JSON.parse(readFileSync(path.join(dataFolder, "bridge.json"), "utf8"));
  return {
    url,
    token,
    folder,
    dataFolder,
    // The lines the program has logged so far.
    log,
    // Ends the program and leaves its folders for another start.
    async end() {
      await stopGroup(child);
    },
    // Starts the program a second time in the same session, as a person does from the start
    // menu; resolves with its exit code once it has handed over to this one and ended.
    async startAgain() {
      const second = startGroup(program, [], { env, stdio: ["ignore", "ignore", "inherit"] });
      const code = await new Promise((resolve) => second.once("exit", resolve));
      liveGroups.delete(second.pid);
      return code;
    },
    async stop() {
      await stopGroup(child);
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Headless Chromium with a fresh profile; resolves with its browser-wide DevTools endpoint once
// it listens there.
export async function startChromium() {
  const profile = mkdtempSync(path.join(tmpdir(), "quorbin-chromium-"));
  const child = startGroup(
    browserProgram,
    ["--headless", `--user-data-dir=${profile}`, "--remote-debugging-port=0", ...BROWSER_FLAGS, "about:blank"],
    // A group of its own: the zygote and renderers outlive a kill of the browser process alone.
    { stdio: ["ignore", "ignore", "pipe"] },
  );
  const endpoint = await firstLine(child.stderr, (line) => line.match(/DevTools listening on (ws:\S+)/)?.[1], "Chromium");
  child.stderr.resume();
  return {
    endpoint,
    async stop() {
      await stopGroup(child);
      rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    },
  };
}

// Chromium driven by Playwright over its DevTools endpoint.
export async function startBrowser() {
  const chrome = await startChromium();
  const browser = await chromium.connectOverCDP(chrome.endpoint);
  return {
    browser,
    // The profile's own context: its pages share cookies and local storage.
    context: browser.contexts()[0],
    async stop() {
      await browser.close().catch(() => {});
      await chrome.stop();
    },
  };
}

// The program (started with `options`, as startProgram takes them) and Chromium for the tests of
// one file: started before its first test, stopped after its last. The returned object holds them as `program` and `chrome`. The program is
// stopped even when stopping Chromium failed: a process left behind keeps the test file from ending.
export function useProgramAndBrowser(options) {
  const session = {};
  const timeout = 60_000;
  before(async () => {
    session.program = await startProgram(options);
    session.chrome = await startBrowser();
  }, { timeout });
  after(async () => {
    try {
      await session.chrome?.stop();
    } finally {
      await session.program?.stop();
    }
  }, { timeout });
  return session;
}

// The admission address, which leads to the simulated desktop's page.
export function admissionAddress(program) {
  return `${program.url}/?token=${program.token}`;
}

// Admits `context`: the admission sets its cookie, without opening the simulated desktop, whose
// page starts applications and holds menus for a person.
export async function admit(context, program) {
  await context.request.get(admissionAddress(program), { maxRedirects: 0 });
}

// Admits `context` and opens the dock's page.
export async function admittedPage(context, program) {
  await admit(context, program);
  const page = await context.newPage();
  await page.goto(`${program.url}/w/main/index.html`);
  return page;
}

// A module of the page (a path under ui/src, or under the src of `project`, such as the simulated
// desktop's "desktop") with everything it imports, bundled by the page's own esbuild into one
// JavaScript module that a test imports inside a page the bridge served:
// `await import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })))`.
export function pageModuleSource(entry, project = "ui") {
  const esbuild = createRequire(path.join(repo, "ui", "package.json"))("esbuild");
  const built = esbuild.buildSync({
    entryPoints: [path.join(repo, project, "src", entry)],
    bundle: true,
    format: "esm",
    platform: "browser",
    write: false,
    logLevel: "error",
  });
  return built.outputFiles[0].text;
}

// Runs `work` inside `page` as `work({ ipc, sim, updated })`: `ipc` the page's bridge module, `sim`
// the simulated desktop's copyText, `updated` the payload of the next "clipboard-updated". `work`
// starts once that listener is attached; it runs in the page, so it is self-contained like
// sim.js's functions. Resolves with what `work` returns.
export function evaluateWithBridge(page, work) {
  return page.evaluate(runWithBridge, bridgeSources(work));
}

// The sources that runWithBridge loads in the page for `work`.
export function bridgeSources(work) {
  return {
    ipcSource: pageModuleSource("bridge/ipc.ts"),
    simSource: [simRequests, copyText].map((work) => `export ${work.toString()}`).join("\n"),
    workSource: `export default ${work.toString()}`,
  };
}

// Runs in the page: evaluateWithBridge's work, given bridgeSources' sources.
export async function runWithBridge({ ipcSource, simSource, workSource }) {
  const load = (source) => import(URL.createObjectURL(new Blob([source], { type: "text/javascript" })));
  const ipc = await load(ipcSource);
  const sim = await load(simSource);
  const updated = new Promise((resolve) => ipc.listen("clipboard-updated", (event) => resolve(event.payload)));
  // The listener is attached once its connection is open.
  await ipc.invoke("item_count");
  const { default: run } = await load(workSource);
  return run({ ipc, sim, updated });
}

// Waits for `condition` (polled) and fails after `what` took too long.
export async function eventually(condition, what, rounds = 200) {
  for (let round = 0; round < rounds; ++round) {
    if (await condition()) return;
    await delay(25);
  }
  throw new Error(`${what} never happened`);
}

// PRAGMA user_version of a database in WAL mode that another process holds open: the newest
// committed image of page 1 in the write-ahead log, else the database file's own header.
export function schemaVersion(database) {
  let header = readFileSync(database).subarray(0, 100);
  const walPath = `${database}-wal`;
  if (existsSync(walPath)) {
    const wal = readFileSync(walPath);
    if (wal.length >= 32) {
      const pageSize = wal.readUInt32BE(8);
      const salts = [wal.readUInt32BE(16), wal.readUInt32BE(20)];
      let pending = null;
      for (let at = 32; at + 24 + pageSize <= wal.length; at += 24 + pageSize) {
        if (wal.readUInt32BE(at + 8) !== salts[0] || wal.readUInt32BE(at + 12) !== salts[1]) break;
        if (wal.readUInt32BE(at) === 1) pending = wal.subarray(at + 24, at + 24 + 100);
        if (wal.readUInt32BE(at + 4) !== 0 && pending) header = pending;
      }
    }
  }
  return header.readUInt32BE(60);
}
