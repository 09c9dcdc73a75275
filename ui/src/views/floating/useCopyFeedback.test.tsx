import { act } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { leaveWindow } from "../../test/fakeHost";
import { reactRootPerTest } from "../../test/reactRoot";
import { scriptedPage, settle, type ScriptedHost } from "../../test/scriptedHost";

const ID = "00000000-0000-4000-8000-00000000000a";
const view = reactRootPerTest();
let host: ScriptedHost;
let feedback: { copied: boolean; copyFailed: boolean; copy(): Promise<void> };

async function mount(id: string | null = ID) {
  const { useCopyFeedback } = await import("./useCopyFeedback");
  function Probe() {
    feedback = useCopyFeedback(id);
    return null;
  }
  view.render(<Probe />);
}

async function copy() {
  await act(async () => {
    void feedback.copy();
    await settle();
  });
}

async function wait(ms: number) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

beforeEach(() => {
  vi.useFakeTimers();
  host = scriptedPage("float-a");
  vi.spyOn(console, "error").mockImplementation(() => {});
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  leaveWindow();
});

describe("the floating card's copy", () => {
  it("copies the item and shows the check mark for 1.1 s", async () => {
    await mount();
    await copy();
    expect(host.argsOf("copy_item")).toEqual([{ id: ID }]);
    expect(feedback).toMatchObject({ copied: true, copyFailed: false });
    await wait(1099);
    expect(feedback.copied).toBe(true);
    await wait(1);
    expect(feedback.copied).toBe(false);
  });

  it("a second copy within 1.1 s keeps the check mark for 1.1 s after it", async () => {
    await mount();
    await copy();
    await wait(800);
    await copy();
    await wait(1000);
    expect(feedback.copied).toBe(true);
    await wait(100);
    expect(feedback.copied).toBe(false);
  });

  it("a failure shows the red state for 1.8 s and is written to the console", async () => {
    host.fail("copy_item", { message: "item not found" });
    await mount();
    await copy();
    expect(feedback).toMatchObject({ copied: false, copyFailed: true });
    expect(console.error).toHaveBeenCalledWith("copy failed", { message: "item not found" });
    await wait(1799);
    expect(feedback.copyFailed).toBe(true);
    await wait(1);
    expect(feedback.copyFailed).toBe(false);
  });

  it("a success after a failure clears the red state at once", async () => {
    host.fail("copy_item", "busy");
    await mount();
    await copy();
    host.answer("copy_item", () => null);
    await copy();
    expect(feedback).toMatchObject({ copied: true, copyFailed: false });
  });

  it("does nothing before the item is found", async () => {
    await mount(null);
    await copy();
    expect(host.commands()).toEqual([]);
  });
});
