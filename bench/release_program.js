// The benchmarks time the optimised build: the browser tests' harness starts the program that
// QUORBIN_PROGRAM names, which it reads as it loads, so this module comes first among a
// benchmark's imports.
import path from "node:path";
import { fileURLToPath } from "node:url";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
process.env.QUORBIN_PROGRAM ??= path.join(repo, "build", "release", "quorbin");
