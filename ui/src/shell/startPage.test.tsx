import { act } from "react";
import type { Root } from "react-dom/client";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { startPage } from "./startPage";

declare global {
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | undefined;

function start(address: string) {
  window.history.replaceState(null, "", address);
  act(() => {
    root = startPage(window);
  });
}

beforeEach(() => {
  document.documentElement.removeAttribute("data-window");
  document.body.innerHTML = '<div id="root"></div>';
});

afterEach(() => {
  act(() => root?.unmount());
  root = undefined;
});

const mountedView = () => document.querySelector("#root > [data-view]")?.getAttribute("data-view");

describe("startPage", () => {
  it.each([
    ["/w/main/index.html", "dock", null],
    ["/w/settings/index.html?window=settings", "settings", "settings"],
    ["/w/quickpaste/index.html?window=quickpaste", "quickpaste", "quickpaste"],
    ["/w/notifications/index.html?window=notifications", "notifications", "notifications"],
    ["/w/float-ab/index.html?window=floating&id=ab", "floating", "floating"],
    // Without an id the dock shows, yet the root still says "floating" (transparent background).
    ["/w/float-ab/index.html?window=floating", "dock", "floating"],
    ["/w/main/index.html?window=", "dock", null],
    ["/w/main/index.html?window=other", "dock", "other"],
  ])("%s mounts the %s view with data-window %s", (address, view, dataWindow) => {
    start(address);
    expect(mountedView()).toBe(view);
    expect(document.documentElement.getAttribute("data-window")).toBe(dataWindow);
  });

  it("keeps the browser's context menu closed while the page's own handlers still see the event", () => {
    start("/w/main/index.html");
    document.body.insertAdjacentHTML("beforeend", '<input id="field" type="text">');
    const field = document.getElementById("field")!;
    let seenByPage = false;
    field.addEventListener("contextmenu", () => (seenByPage = true));
    const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    field.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
    expect(seenByPage).toBe(true);
  });

  it("blocks the browser's menu even when the page's own menu stops the event", () => {
    start("/w/main/index.html");
    const own = document.createElement("div");
    document.body.append(own);
    own.addEventListener("contextmenu", (e) => e.stopPropagation());
    const event = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
    own.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
  });
});
