import { create } from "zustand";

import { emit } from "../bridge/ipc";
import { storageKeys } from "../storage/keys";
import { readStored, removeStored, writeStored } from "../storage/local";
import { announce } from "../sync/bestEffort";
import { listenerSlot } from "../sync/listeners";
import { pageEvents } from "../sync/pageEvents";
import { defaultFilterOrder, type ChipId } from "./chipDefinitions";
import { normalizeFilterOrder } from "./normalizeFilterOrder";

export interface FilterOrderStore {
  order: ChipId[];
  setOrder(order: readonly unknown[]): Promise<void>;
  reset(): Promise<void>;
  hydrate(): void;
}

function storedOrder(): ChipId[] {
  const text = readStored(storageKeys.filterOrder);
  if (text === null) return [...defaultFilterOrder];
  try {
    return normalizeFilterOrder(JSON.parse(text));
  } catch {
    return [...defaultFilterOrder];
  }
}

export const useFilterOrderStore = create<FilterOrderStore>()((set) => {
  const keep = (order: ChipId[]) => {
    writeStored(storageKeys.filterOrder, JSON.stringify(order));
    set({ order });
  };
  const attachListener = listenerSlot(pageEvents.filterOrderChanged, ({ payload }) => keep(normalizeFilterOrder(payload)));
  return {
    order: storedOrder(),
    async setOrder(order) {
      const repaired = normalizeFilterOrder(order);
      keep(repaired);
      await announce(pageEvents.filterOrderChanged, repaired, "filterOrder emit failed");
    },
    async reset() {
      removeStored(storageKeys.filterOrder);
      const order = [...defaultFilterOrder];
      set({ order });
      try {
        await emit(pageEvents.filterOrderChanged, order);
      } catch {
        // The other windows take the default at their next hydrate.
      }
    },
    hydrate() {
      set({ order: storedOrder() });
      attachListener();
    },
  };
});
