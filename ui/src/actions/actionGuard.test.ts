import { afterEach, describe, expect, it, vi } from "vitest";

import { createKeyActionGuard } from "./actionGuard";

afterEach(() => {
  vi.restoreAllMocks();
});

function deferred() {
  let settle!: (ok: boolean) => void;
  const promise = new Promise<void>((resolve, reject) => {
    settle = (ok) => (ok ? resolve() : reject(new Error("refused")));
  });
  return { promise, settle };
}

// A clock the test moves by hand; no timer of the guard's could stand in for it.
function manualClock(start = 1000) {
  let time = start;
  return { now: () => time, advance: (ms: number) => void (time += ms) };
}

describe("the action guard", () => {
  it("drops an action offered while one runs and for 200 ms after it settled", async () => {
    const clock = manualClock();
    const guard = createKeyActionGuard({ now: clock.now });
    const first = deferred();
    const second = vi.fn(() => Promise.resolve());
    const running = guard.run(() => first.promise);
    clock.advance(5000);
    void guard.run(second);
    first.settle(true);
    await running;
    clock.advance(199);
    await guard.run(second);
    expect(second).not.toHaveBeenCalled();
    clock.advance(1);
    await guard.run(second);
    expect(second).toHaveBeenCalledTimes(1);
  });

  it("takes an action offered late, however long no timer ran", async () => {
    // A busy machine runs no timer for a while: the quiet time is over by the clock all the same.
    vi.useFakeTimers();
    try {
      const clock = manualClock();
      const guard = createKeyActionGuard({ now: clock.now });
      await guard.run(() => Promise.resolve());
      clock.advance(201);
      const next = vi.fn(() => Promise.resolve());
      await guard.run(next);
      expect(next).toHaveBeenCalledTimes(1);
    } finally {
      vi.useRealTimers();
    }
  });

  it("logs a failure, resolves, and starts the quiet time on it too", async () => {
    const error = vi.spyOn(console, "error").mockImplementation(() => {});
    const clock = manualClock();
    const guard = createKeyActionGuard({ now: clock.now });
    const failing = deferred();
    const run = guard.run(() => failing.promise);
    failing.settle(false);
    await expect(run).resolves.toBeUndefined();
    expect(error).toHaveBeenCalledWith("key action failed", new Error("refused"));
    const next = vi.fn(() => Promise.resolve());
    await guard.run(next);
    expect(next).not.toHaveBeenCalled();
    clock.advance(200);
    await guard.run(next);
    expect(next).toHaveBeenCalledTimes(1);
  });

  it("tells when it is busy and when it takes actions again", async () => {
    const clock = manualClock();
    const freeAt = vi.fn();
    const guard = createKeyActionGuard({ now: clock.now, onFreeAt: freeAt });
    const action = deferred();
    const running = guard.run(() => action.promise);
    expect(freeAt).toHaveBeenLastCalledWith(Infinity);
    clock.advance(40);
    action.settle(true);
    await running;
    expect(freeAt).toHaveBeenLastCalledWith(1240);
    await guard.run(() => Promise.resolve());
    expect(freeAt).toHaveBeenCalledTimes(2);
  });
});
