// What each item action runs and which toast it sends once that succeeded. A failed single-item
// operation rejects before its toast; a refused batch sends none.
import { invoke } from "../bridge/ipc";
import { useLangStore } from "../i18n/langStore";
import { useItemsStore } from "../items/itemsStore";
import type { ItemSummary } from "../items/types";
import { notify, type NotifyAction, type NotifyPayload } from "../notify/notify";
import { itemLabel } from "./itemLabel";

const texts = () => useLangStore.getState();
const store = () => useItemsStore.getState();

// The label of the first id found in `list`, or none.
function firstLabel(ids: readonly string[], list: readonly ItemSummary[]): string | undefined {
  for (const id of ids) {
    const item = list.find((entry) => entry.id === id);
    if (item) return itemLabel(item);
  }
  return undefined;
}

// One key for one id, else the plural key with the count.
function countedTitle(ids: readonly string[], oneKey: string, manyKey: string): string {
  return ids.length === 1 ? texts().t(oneKey) : texts().tn(manyKey, ids.length);
}

function send(kind: NotifyPayload["kind"], title: string, subtitle?: string, action?: NotifyAction): void {
  void notify({ kind, title, ...(subtitle === undefined ? {} : { subtitle }), ...(action ? { action } : {}) });
}

function undoDelete(ids: readonly string[], subtitle?: string): NotifyAction {
  const restored: NotifyPayload = {
    kind: "restore",
    title: countedTitle(ids, "notify.restore", "notify.restoreMany"),
    ...(subtitle === undefined ? {} : { subtitle }),
  };
  return {
    label: texts().t("notify.undo"),
    ...(ids.length === 1 ? { command: "restore_item", args: { id: ids[0] } } : { command: "restore_many_items", args: { ids: [...ids] } }),
    successNotify: restored,
  };
}

export async function copyItem(item: ItemSummary): Promise<void> {
  await invoke("copy_item", { id: item.id });
  send("copy", texts().t("notify.copy"), itemLabel(item));
}

export async function deleteItem(item: ItemSummary): Promise<void> {
  await store().remove(item.id);
  const label = itemLabel(item);
  send("delete", texts().t("notify.movedToTrash"), label, undoDelete([item.id], label));
}

export async function deleteMany(ids: readonly string[]): Promise<void> {
  if (ids.length === 0) return;
  const label = firstLabel(ids, store().items);
  if (!(await store().removeMany([...ids]))) return;
  send("delete", countedTitle(ids, "notify.movedToTrash", "notify.movedToTrashMany"), label, undoDelete(ids, label));
}

export async function togglePin(item: ItemSummary): Promise<void> {
  const pinned = !item.isPinned;
  await store().togglePin(item.id, pinned);
  send(pinned ? "pin" : "unpin", texts().t(pinned ? "notify.pin" : "notify.unpin"), itemLabel(item));
}

export async function pinMany(ids: readonly string[], pinned: boolean): Promise<void> {
  if (ids.length === 0) return;
  const label = firstLabel(ids, store().items);
  if (!(await store().pinMany([...ids], pinned))) return;
  const title = pinned ? countedTitle(ids, "notify.pin", "notify.pinMany") : countedTitle(ids, "notify.unpin", "notify.unpinMany");
  send(pinned ? "pin" : "unpin", title, label);
}

export async function restoreItem(id: string): Promise<void> {
  const label = firstLabel([id], store().trashedItems);
  await store().restore(id);
  send("restore", texts().t("notify.restore"), label);
}

export async function restoreMany(ids: readonly string[]): Promise<void> {
  const label = firstLabel(ids, store().trashedItems);
  const restored = await store().restoreMany([...ids]);
  // Only what came back is counted.
  if (restored === 0) return;
  send("restore", restored === 1 ? texts().t("notify.restore") : texts().tn("notify.restoreMany", restored), label);
}

export async function purgeItem(id: string): Promise<void> {
  const label = firstLabel([id], store().trashedItems);
  await store().purge(id);
  send("purge", texts().t("notify.purge"), label);
}

export async function purgeMany(ids: readonly string[]): Promise<void> {
  if (ids.length === 0) return;
  const label = firstLabel(ids, store().trashedItems);
  if (!(await store().purgeMany([...ids]))) return;
  send("purge", countedTitle(ids, "notify.purge", "notify.purgeMany"), label);
}
