import { create, type StoreApi } from "zustand";

import { itemLoads, type ItemLoads } from "./loads";
import { itemOperations, type ItemOperations } from "./operations";
import type { ItemSummary } from "./types";

export interface ItemsFields {
  /** The history as last listed: newest first, at most 500. */
  items: ItemSummary[];
  /** The trash as last listed: most recently trashed first, at most 500. */
  trashedItems: ItemSummary[];
  trashCount: number;
  /** Why the last history load gave up; null while one runs and after one succeeded. */
  error: string | null;
}

export interface ItemsStore extends ItemsFields, ItemLoads, ItemOperations {}

export type ItemsApi = StoreApi<ItemsStore>;

// The page's copy of the history and the trash. Lists change only from the shell's answers,
// never ahead of them.
export const useItemsStore = create<ItemsStore>()((_set, _get, api) => ({
  items: [],
  trashedItems: [],
  trashCount: 0,
  error: null,
  ...itemLoads(api),
  ...itemOperations(api),
}));
