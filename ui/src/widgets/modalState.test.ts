import { describe, expect, it, vi } from "vitest";

import { isModalOpen, registerModal } from "./modalState";

function escape(): KeyboardEvent {
  const event = new KeyboardEvent("keydown", { key: "Escape", bubbles: true, cancelable: true });
  document.body.dispatchEvent(event);
  return event;
}

describe("modal layers", () => {
  it("stay open while any one is registered, and a second release changes nothing", () => {
    const first = registerModal();
    const second = registerModal();
    first();
    first();
    expect(isModalOpen()).toBe(true);
    second();
    expect(isModalOpen()).toBe(false);
  });

  it("give one Escape to the topmost layer that Escape closes, and swallow it", () => {
    const behind = vi.fn();
    window.addEventListener("keydown", behind);
    const lower = vi.fn();
    const upper = vi.fn();
    const releaseLower = registerModal(lower);
    const releaseUpper = registerModal(upper);
    // A menu that keeps its own keys lies on top, but Escape goes past it.
    const releaseKeyless = registerModal();
    const event = escape();
    expect([upper.mock.calls.length, lower.mock.calls.length]).toEqual([1, 0]);
    expect(event.defaultPrevented).toBe(true);
    expect(behind).not.toHaveBeenCalled();
    releaseUpper();
    escape();
    expect([upper.mock.calls.length, lower.mock.calls.length]).toEqual([1, 1]);
    releaseLower();
    releaseKeyless();
    expect(escape().defaultPrevented).toBe(false);
    expect(behind).toHaveBeenCalledTimes(1);
    window.removeEventListener("keydown", behind);
  });

  it("leave an Escape that a window handler stopped before the document alone", () => {
    const dismiss = vi.fn();
    const release = registerModal(dismiss);
    const stop = (event: KeyboardEvent) => event.stopPropagation();
    window.addEventListener("keydown", stop, true);
    escape();
    window.removeEventListener("keydown", stop, true);
    release();
    expect(dismiss).not.toHaveBeenCalled();
  });
});
