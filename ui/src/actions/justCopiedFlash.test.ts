import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { createCopyFlash } from "./justCopiedFlash";

let strip: HTMLElement;

beforeEach(() => {
  vi.useFakeTimers();
  strip = document.createElement("div");
  strip.innerHTML = '<div data-idx="0"></div><div data-idx="1"><div data-idx="1"></div></div>';
  document.body.append(strip);
});

afterEach(() => {
  strip.remove();
  vi.useRealTimers();
});

const marked = () => [...strip.querySelectorAll("[data-just-copied]")].map((element) => element.getAttribute("data-idx"));

describe("justCopiedFlash", () => {
  it("marks the first cell with the index for 700 ms, and a second flash restarts the time", () => {
    const flash = createCopyFlash(() => strip);
    flash.flash(1);
    expect(marked()).toEqual(["1"]);
    expect(strip.querySelector('[data-idx="1"]')!.getAttribute("data-just-copied")).toBe("1");
    vi.advanceTimersByTime(500);
    flash.flash(1);
    vi.advanceTimersByTime(699);
    expect(marked()).toEqual(["1"]);
    vi.advanceTimersByTime(1);
    expect(marked()).toEqual([]);
  });

  it("does nothing for an index the strip does not show, and its timers end with it", () => {
    const flash = createCopyFlash(() => strip);
    flash.flash(7);
    flash.flash(0);
    flash.dispose();
    vi.advanceTimersByTime(1000);
    expect(marked()).toEqual(["0"]);
  });
});
