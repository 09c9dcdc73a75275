import { invoke } from "../bridge/ipc";
import { delay } from "../util/delay";
import { failureText } from "../util/failureText";
import type { ItemsApi } from "./itemsStore";
import { keepToCap } from "./keepToCap";
import type { ItemSummary } from "./types";

export interface ItemLoads {
  refresh(): Promise<void>;
  refreshTrash(): Promise<void>;
  refreshTrashCount(): Promise<void>;
  /** Puts the summary first, dropping any entry with its id and what the store's cap removed. */
  prependItem(summary: ItemSummary): void;
  /** Replaces the entry with the summary's id in place; without one nothing changes. */
  patchItem(summary: ItemSummary): void;
}

const LIMIT = 500;
const ATTEMPTS = 6;
const FIRST_WAIT_MS = 80;

export function itemLoads(api: ItemsApi): ItemLoads {
  return {
    async refresh() {
      api.setState({ error: null });
      let failure: unknown;
      // The shell may still be starting: waits of 80 ms doubling up to 2560 ms, about 5 s in all.
      for (let attempt = 0; attempt < ATTEMPTS; attempt++) {
        try {
          const items = await invoke<ItemSummary[]>("list_items", { limit: LIMIT });
          api.setState({ items, error: null });
          void api.getState().refreshTrashCount();
          return;
        } catch (error) {
          failure = error;
          await delay(FIRST_WAIT_MS * 2 ** attempt);
        }
      }
      api.setState({ error: failureText(failure) });
    },
    async refreshTrash() {
      try {
        const trashedItems = await invoke<ItemSummary[]>("list_trash", { limit: LIMIT });
        api.setState({ trashedItems, trashCount: trashedItems.length });
      } catch (error) {
        console.error("refreshTrash failed", error);
      }
    },
    async refreshTrashCount() {
      try {
        api.setState({ trashCount: await invoke<number>("trash_count") });
      } catch (error) {
        console.error("refreshTrashCount failed", error);
      }
    },
    prependItem(summary) {
      api.setState(({ items }) => ({ items: keepToCap([summary, ...items.filter((item) => item.id !== summary.id)]) }));
    },
    patchItem(summary) {
      const { items } = api.getState();
      if (!items.some((item) => item.id === summary.id)) return;
      api.setState({ items: items.map((item) => (item.id === summary.id ? summary : item)) });
    },
  };
}
