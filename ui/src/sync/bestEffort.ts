import { emit, invoke } from "../bridge/ipc";

// A setter has already changed local storage and its store when it tells the shell and the other
// windows; neither of these steps can undo that.

/** Sends a page event to every window; a failure is only warned about, as `warning`. */
export async function announce(event: string, payload: unknown, warning: string): Promise<void> {
  try {
    await emit(event, payload);
  } catch (error) {
    console.warn(warning, error);
  }
}

/** Invokes a command whose failure changes nothing for the caller. */
export async function invokeIgnoringFailure(cmd: string, args: object = {}): Promise<void> {
  try {
    await invoke(cmd, args);
  } catch {
    // The page keeps its own value; the shell catches up on the next change.
  }
}
