import { create } from "zustand";

import { invoke } from "../bridge/ipc";
import { storageKeys } from "../storage/keys";
import { readStored, writeStored } from "../storage/local";
import { invokeIgnoringFailure } from "../sync/bestEffort";
import { listenerSlot } from "../sync/listeners";
import { shellEvents } from "../sync/pageEvents";
import { defaultShortcuts, overDefaults, type ShortcutId, type ShortcutMap } from "./defaults";

export interface ShortcutsStore {
  shortcuts: ShortcutMap;
  /** Fails with the shell's failure after putting the previous map back. */
  setShortcut(id: string, combo: string): Promise<void>;
  resetShortcut(id: ShortcutId): Promise<void>;
  resetAll(): Promise<void>;
  hydrate(): Promise<void>;
}

function storedMap(): unknown {
  const text = readStored(storageKeys.shortcuts);
  if (text === null) return undefined;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

function isMap(value: unknown): boolean {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export const useShortcutsStore = create<ShortcutsStore>()((set, get) => {
  // Local storage and the store hold the whole map, every id included.
  const keep = (shortcuts: ShortcutMap) => {
    writeStored(storageKeys.shortcuts, JSON.stringify(shortcuts));
    set({ shortcuts });
  };
  // Every incoming map is laid over the defaults, so an id it lacks returns to its default.
  const attachListener = listenerSlot(shellEvents.shortcutsChanged, ({ payload }) => keep(overDefaults(payload)));
  return {
    shortcuts: { ...defaultShortcuts },
    async setShortcut(id, combo) {
      const previous = get().shortcuts;
      keep({ ...previous, [id]: combo });
      try {
        await invoke("set_shortcut", { id, combo });
      } catch (failure) {
        console.error("set_shortcut failed; rolling back", failure);
        keep(previous);
        throw failure;
      }
    },
    resetShortcut(id) {
      return get().setShortcut(id, defaultShortcuts[id]);
    },
    async resetAll() {
      keep({ ...defaultShortcuts });
      await invokeIgnoringFailure("reset_shortcuts");
    },
    async hydrate() {
      const stored = storedMap();
      // Unreadable text leaves the map as it was.
      if (isMap(stored)) set({ shortcuts: overDefaults(stored) });
      attachListener();
      let answer: unknown;
      try {
        answer = await invoke("get_shortcuts");
      } catch {
        return;
      }
      // The shell's stored map wins over local storage.
      if (isMap(answer)) keep(overDefaults(answer));
    },
  };
});
