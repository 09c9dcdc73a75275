import { afterEach, beforeEach, vi } from "vitest";

import { leaveWindow } from "./fakeHost";
import { scriptedPage, type ScriptedHost } from "./scriptedHost";

/**
 * A settings window's page behind a fresh ScriptedHost for each test, on a dark system, with local
 * storage and the theme attribute cleared after it. `host()` is the current test's host.
 */
export function settingsPagePerTest(): { host(): ScriptedHost } {
  let host: ScriptedHost | undefined;
  beforeEach(() => {
    host = scriptedPage("settings");
    vi.stubGlobal("matchMedia", () => ({ matches: false, addEventListener() {}, removeEventListener() {} }));
  });
  afterEach(() => {
    leaveWindow();
    localStorage.clear();
    document.documentElement.removeAttribute("data-theme");
    vi.restoreAllMocks();
  });
  return { host: () => host! };
}
