import { fileURLToPath } from "node:url";

import react from "@vitejs/plugin-react";
import type { Plugin } from "vite";
import { defineConfig } from "vitest/config";

const page = fileURLToPath(new URL("./index.html", import.meta.url));
const dialogModule = fileURLToPath(new URL("./src/bridge/dialog.ts", import.meta.url));

// The dialogs' module is built as a chunk of its own that loads after the page, whether or not a
// view imports it yet: what it shares with the page stays in the main module, so no third script
// appears, and a later import() of it resolves to this same chunk.
function onDemandModule(id: string): Plugin {
  return {
    name: "quorbin-on-demand-module",
    apply: "build",
    buildStart() {
      this.emitFile({ type: "chunk", id, implicitlyLoadedAfterOneOf: [page], preserveSignature: "allow-extension" });
    },
  };
}

// The build output is compiled into the executable, so its shape is fixed: index.html, one main
// script module, one module loaded on demand (the file dialogs), one style sheet and the icon.
export default defineConfig({
  plugins: [react(), onDemandModule(dialogModule)],
  // `make dev`: the bridge takes the windows' pages from here, and only ever from 127.0.0.1.
  server: { host: "127.0.0.1", port: 1420, strictPort: true },
  build: {
    target: "es2022",
    cssCodeSplit: false,
    // The web view supports module preloading natively.
    modulePreload: { polyfill: false },
  },
  test: {
    environment: "jsdom",
    include: ["src/**/*.test.{ts,tsx}"],
    // A test's first import of a view transforms its whole module graph, which on a busy machine
    // takes longer than the default 5 s; no test waits on real time for anything else.
    testTimeout: 30_000,
    // Worker threads start jsdom files sooner than child processes: 101 s against 124 s on two cores.
    pool: "threads",
  },
});
