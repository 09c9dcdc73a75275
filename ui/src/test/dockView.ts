import { act, createElement } from "react";
import { afterEach, beforeEach } from "vitest";

import { leaveWindow } from "./fakeHost";
import { reactRootPerTest } from "./reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "./scriptedHost";

/**
 * The dock's view for each test, in the main window behind a scripted host whose history and
 * expiring inbox are empty; `mount` draws it and waits for its start-up calls to settle.
 */
export function dockViewPerTest() {
  const view = reactRootPerTest();
  const dock = {
    view,
    host: undefined as unknown as ScriptedHost,
    async mount() {
      const { DockView } = await import("../views/dock/DockView");
      view.render(createElement(DockView));
      await act(settle);
    },
  };
  beforeEach(() => {
    dock.host = scriptedPage("main")
      .answer("list_items", () => [])
      .answer("list_expiring_items", () => ({ active: [], trash: [] }));
  });
  afterEach(() => {
    leaveWindow();
    localStorage.clear();
  });
  return dock;
}
