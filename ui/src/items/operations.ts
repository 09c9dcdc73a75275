import { invoke } from "../bridge/ipc";
import { forgetCategory } from "../classify/categoryCache";
import type { ItemsApi } from "./itemsStore";

// Each operation invokes the shell, then reloads what changed. A single-item operation passes the
// shell's failure to its caller and stops; a batch logs it, reloads anyway and tells its caller
// whether the shell took it, so that no success is reported for a refused batch.
export interface ItemOperations {
  remove(id: string): Promise<void>;
  /** True when the shell took the batch. */
  removeMany(ids: string[]): Promise<boolean>;
  clear(): Promise<void>;
  togglePin(id: string, pinned: boolean): Promise<void>;
  pinMany(ids: string[], pinned: boolean): Promise<boolean>;
  restore(id: string): Promise<void>;
  purge(id: string): Promise<void>;
  /** The number of ids restored. */
  restoreMany(ids: string[]): Promise<number>;
  purgeMany(ids: string[]): Promise<boolean>;
  emptyTrash(): Promise<void>;
}

async function invokeOrLog(cmd: string, args: object, failureLog: string): Promise<boolean> {
  try {
    await invoke(cmd, args);
    return true;
  } catch (error) {
    console.error(failureLog, error);
    return false;
  }
}

function forgetAll(ids: readonly string[]): void {
  for (const id of ids) forgetCategory(id);
}

export function itemOperations(api: ItemsApi): ItemOperations {
  const store = () => api.getState();
  return {
    async remove(id) {
      await invoke("delete_item", { id });
      forgetCategory(id);
      await store().refresh();
    },
    async removeMany(ids) {
      const taken = await invokeOrLog("delete_many_items", { ids }, "removeMany: delete_many_items failed");
      forgetAll(ids);
      await store().refresh();
      return taken;
    },
    async clear() {
      forgetAll(store().items.map((item) => item.id));
      await invoke("clear_history");
      await store().refresh();
    },
    async togglePin(id, pinned) {
      await invoke("set_pinned", { id, pinned });
      await store().refresh();
    },
    async pinMany(ids, pinned) {
      const taken = await invokeOrLog("set_pinned_many", { ids, pinned }, "pinMany: set_pinned_many failed");
      await store().refresh();
      return taken;
    },
    async restore(id) {
      await invoke("restore_item", { id });
      forgetCategory(id);
      await store().refresh();
      await store().refreshTrash();
    },
    async purge(id) {
      await invoke("purge_item", { id });
      forgetCategory(id);
      await store().refreshTrash();
      await store().refreshTrashCount();
    },
    async restoreMany(ids) {
      // One by one, so that one failing id does not keep the others in the trash.
      let restored = 0;
      for (const id of ids) {
        try {
          await invoke("restore_item", { id });
          forgetCategory(id);
          restored++;
        } catch (error) {
          console.error("restoreMany: restore failed for", id, error);
        }
      }
      await store().refresh();
      await store().refreshTrash();
      return restored;
    },
    async purgeMany(ids) {
      const taken = await invokeOrLog("purge_many_items", { ids }, "purgeMany: purge_many_items failed");
      forgetAll(ids);
      await store().refreshTrash();
      await store().refreshTrashCount();
      return taken;
    },
    async emptyTrash() {
      forgetAll(store().trashedItems.map((item) => item.id));
      await invoke("empty_trash");
      api.setState({ trashedItems: [], trashCount: 0 });
    },
  };
}
