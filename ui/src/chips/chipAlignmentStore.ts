import { create } from "zustand";

import { storageKeys } from "../storage/keys";
import { readStored, writeStored } from "../storage/local";
import { announce } from "../sync/bestEffort";
import { listenerSlot } from "../sync/listeners";
import { pageEvents } from "../sync/pageEvents";

export type ChipAlignment = "left" | "center";

export interface ChipAlignmentStore {
  alignment: ChipAlignment;
  /** The callers pass "left" or "center"; the value is stored as given. */
  setAlignment(alignment: ChipAlignment): Promise<void>;
  hydrate(): void;
}

function isAlignment(value: unknown): value is ChipAlignment {
  return value === "left" || value === "center";
}

function storedAlignment(): ChipAlignment {
  const stored = readStored(storageKeys.chipAlignment);
  return isAlignment(stored) ? stored : "left";
}

export const useChipAlignmentStore = create<ChipAlignmentStore>()((set) => {
  const attachListener = listenerSlot(pageEvents.chipAlignmentChanged, ({ payload }) => {
    if (!isAlignment(payload)) return;
    writeStored(storageKeys.chipAlignment, payload);
    set({ alignment: payload });
  });
  return {
    alignment: storedAlignment(),
    async setAlignment(alignment) {
      writeStored(storageKeys.chipAlignment, alignment);
      set({ alignment });
      await announce(pageEvents.chipAlignmentChanged, alignment, "chipAlignment emit failed");
    },
    hydrate() {
      set({ alignment: storedAlignment() });
      attachListener();
    },
  };
});
