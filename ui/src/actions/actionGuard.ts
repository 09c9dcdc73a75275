// User actions on items run one at a time: one offered while another runs, or within the quiet
// time after it settled, is dropped.
export const GUARD_QUIET_MS = 200;

export interface ActionGuard {
  /** Runs `action` unless one is running or settled less than 200 ms ago; never rejects. */
  run(action: () => Promise<unknown>): Promise<void>;
  dispose(): void;
}

/** A guard whose failures are logged as `failureLog` with the error. */
export function createActionGuard(failureLog: string): ActionGuard {
  let busy = false;
  let quiet: ReturnType<typeof setTimeout> | undefined;
  return {
    async run(action) {
      if (busy) return;
      busy = true;
      try {
        await action();
      } catch (error) {
        console.error(failureLog, error);
      }
      quiet = setTimeout(() => {
        quiet = undefined;
        busy = false;
      }, GUARD_QUIET_MS);
    },
    dispose() {
      clearTimeout(quiet);
    },
  };
}

/** The guard of menu rows and strip keys. */
export function createKeyActionGuard(): ActionGuard {
  return createActionGuard("key action failed");
}

/** Each card's own guard for its hover buttons. */
export function createCardActionGuard(): ActionGuard {
  return createActionGuard("card action failed");
}
