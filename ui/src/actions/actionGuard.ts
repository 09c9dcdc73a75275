// User actions on items run one at a time: one offered while another runs, or within the quiet
// time after it settled, is dropped. The quiet time is measured against the moment the action
// settled, not ended by a timer: a timer on a busy machine fires late and would go on dropping
// keys long after the quiet time was over.
export const GUARD_QUIET_MS = 200;

export interface ActionGuard {
  /** Runs `action` unless one is running or settled less than 200 ms ago; never rejects. */
  run(action: () => Promise<unknown>): Promise<void>;
}

export interface ActionGuardOptions {
  /** A monotonic clock in milliseconds. */
  now?: () => number;
  /**
   * Hears when the guard takes actions again, on the `now` clock: Infinity as an action starts,
   * its settling time plus the quiet time once it settled.
   */
  onFreeAt?: (freeAt: number) => void;
}

/** A guard whose failures are logged as `failureLog` with the error. */
export function createActionGuard(failureLog: string, { now = () => performance.now(), onFreeAt }: ActionGuardOptions = {}): ActionGuard {
  let freeAt = -Infinity;
  return {
    async run(action) {
      if (now() < freeAt) return;
      freeAt = Infinity;
      onFreeAt?.(freeAt);
      try {
        await action();
      } catch (error) {
        console.error(failureLog, error);
      }
      freeAt = now() + GUARD_QUIET_MS;
      onFreeAt?.(freeAt);
    },
  };
}

/** The guard of menu rows and strip keys. */
export function createKeyActionGuard(options?: ActionGuardOptions): ActionGuard {
  return createActionGuard("key action failed", options);
}

/** Each card's own guard for its hover buttons. */
export function createCardActionGuard(): ActionGuard {
  return createActionGuard("card action failed");
}
