import { afterEach, describe, expect, it } from "vitest";

import { leaveWindow, pageInWindow } from "../test/fakeHost";

afterEach(() => {
  document.body.replaceChildren();
  leaveWindow();
});

async function pageWithRegion() {
  const host = pageInWindow("float-1");
  const { installDragRegions } = await import("./dragRegion");
  const region = document.createElement("div");
  region.setAttribute("data-drag-region", "");
  const label = document.createElement("span");
  const button = document.createElement("button");
  region.append(label, button);
  // A fresh page element each time, so that listeners of earlier tests never answer.
  const page = document.createElement("main");
  page.append(region);
  document.body.append(page);
  installDragRegions(page);
  return { host, region, label, button };
}

function press(target: Element, init: MouseEventInit = {}) {
  const event = new MouseEvent("mousedown", { bubbles: true, cancelable: true, button: 0, detail: 1, ...init });
  target.dispatchEvent(event);
  return event;
}

describe("drag regions", () => {
  it("a primary press on the region itself starts the window's drag", async () => {
    const { host, region } = await pageWithRegion();
    const event = press(region);
    await Promise.resolve();
    expect(event.defaultPrevented).toBe(true);
    expect(host.socket().frames()).toEqual([
      { kind: "invoke", id: 1, cmd: "plugin:window|start_dragging", args: { label: "float-1" } },
    ]);
  });

  it.each([
    { name: "a child without the attribute", pick: "label", init: {} },
    { name: "a button inside the region", pick: "button", init: {} },
    { name: "the secondary button", pick: "region", init: { button: 2 } },
    { name: "the second press of a double click", pick: "region", init: { detail: 2 } },
  ] as const)("$name does not drag", async ({ pick, init }) => {
    const elements = await pageWithRegion();
    const event = press(elements[pick], init);
    await Promise.resolve();
    expect(event.defaultPrevented).toBe(false);
    // The page never opened its socket: nothing was invoked.
    const { FakeSocket } = await import("../test/fakeSocket");
    expect(FakeSocket.instances).toHaveLength(0);
  });
});
