import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import { createKeyActionGuard } from "./actionGuard";

beforeEach(() => {
  vi.useFakeTimers();
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

function deferred() {
  let settle!: (ok: boolean) => void;
  const promise = new Promise<void>((resolve, reject) => {
    settle = (ok) => (ok ? resolve() : reject(new Error("refused")));
  });
  return { promise, settle };
}

describe("the action guard", () => {
  it("drops an action offered while one runs and for 200 ms after it settled", async () => {
    const guard = createKeyActionGuard();
    const first = deferred();
    const second = vi.fn(() => Promise.resolve());
    const running = guard.run(() => first.promise);
    void guard.run(second);
    first.settle(true);
    await running;
    await vi.advanceTimersByTimeAsync(199);
    await guard.run(second);
    expect(second).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    await guard.run(second);
    expect(second).toHaveBeenCalledTimes(1);
  });

  it("logs a failure, resolves, and starts the quiet time on it too", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const guard = createKeyActionGuard();
    const failing = deferred();
    const run = guard.run(() => failing.promise);
    failing.settle(false);
    await expect(run).resolves.toBeUndefined();
    expect(error).toHaveBeenCalledWith("key action failed", new Error("refused"));
    const next = vi.fn(() => Promise.resolve());
    await guard.run(next);
    expect(next).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(200);
    await guard.run(next);
    expect(next).toHaveBeenCalledTimes(1);
  });
});
