import { defineConfig } from "vitest/config";

// The bridge serves this page under /desktop; its build output is compiled into the executable.
export default defineConfig({
  base: "/desktop/",
  build: {
    target: "es2022",
    modulePreload: { polyfill: false },
  },
  test: {
    include: ["src/**/*.test.ts"],
  },
});
