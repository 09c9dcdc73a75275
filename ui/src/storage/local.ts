import type { StorageKey } from "./keys";

// Local storage can be locked or full; a setting then lives in memory only, so every access
// swallows the failure.

/** The stored text, or null when there is none or storage cannot be read. */
export function readStored(key: StorageKey): string | null {
  try {
    return window.localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function writeStored(key: StorageKey, value: string): void {
  try {
    window.localStorage.setItem(key, value);
  } catch {
    // Kept in memory only.
  }
}

export function removeStored(key: StorageKey): void {
  try {
    window.localStorage.removeItem(key);
  } catch {
    // Nothing to undo.
  }
}

/** Booleans are stored as "1" and "0". */
export function storedFlag(on: boolean): string {
  return on ? "1" : "0";
}
