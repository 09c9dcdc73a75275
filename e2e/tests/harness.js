// What every browser test needs: the test host with a data folder of its own, Chromium with a
// fresh profile, and the page's bridge module compiled from its source for evaluation in a page.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

import { chromium } from "playwright-core";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const hostProgram = process.env.QUORBIN_E2E_HOST ?? path.join(repo, "build", "dev", "quorbin_e2e_host");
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

export async function startHost() {
  const folder = mkdtempSync(path.join(tmpdir(), "quorbin-e2e-"));
  const env = { ...process.env, APPDATA: path.join(folder, "roaming"), LOCALAPPDATA: path.join(folder, "local") };
  delete env.QUORBIN_BRIDGE_PORT;
  const child = spawn(hostProgram, [], { env, stdio: ["pipe", "pipe", "inherit"] });
  const url = await firstLine(child.stdout, (line) => /^http:\/\/127\.0\.0\.1:\d+$/.test(line) && line, "the host");
  child.stdout.resume();
  const file = JSON.parse(readFileSync(path.join(folder, "roaming", "com.quorbin.app", "bridge.json"), "utf8"));
  return {
    url,
    token: file.token,
    stop() {
      child.stdin.end();
      child.kill();
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

export async function startBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), "quorbin-chromium-"));
  const child = spawn(
    browserProgram,
    ["--headless", `--user-data-dir=${profile}`, "--remote-debugging-port=0", ...BROWSER_FLAGS, "about:blank"],
    { stdio: ["ignore", "ignore", "pipe"] },
  );
  const endpoint = await firstLine(child.stderr, (line) => line.match(/DevTools listening on (ws:\S+)/)?.[1], "Chromium");
  child.stderr.resume();
  const browser = await chromium.connectOverCDP(endpoint);
  return {
    browser,
    // The profile's own context: its pages share cookies and local storage.
    context: browser.contexts()[0],
    async stop() {
      await browser.close().catch(() => {});
      const exited = new Promise((resolve) => child.once("exit", resolve));
      child.kill();
      await exited;
      rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
    },
  };
}

// The page's bridge module (ui/src/bridge/ipc.ts) as a JavaScript module, compiled with the
// page's own TypeScript, so a test can import it inside a page the bridge served.
export function bridgeModuleSource() {
  const ts = createRequire(path.join(repo, "ui", "package.json"))("typescript");
  const source = readFileSync(path.join(repo, "ui", "src", "bridge", "ipc.ts"), "utf8");
  return ts.transpileModule(source, { compilerOptions: { module: ts.ModuleKind.ES2022, target: ts.ScriptTarget.ES2022 } })
    .outputText;
}
