import { invoke, type IpcEvent } from "../bridge/ipc";
import { useLangStore } from "../i18n/langStore";
import { notify } from "../notify/notify";
import { playCaptureSound } from "../sound/sounds";
import { copyToastSubtitle } from "./copyToastSubtitle";
import { useItemsStore } from "./itemsStore";
import type { ClipboardUpdatedPayload, ItemSummary, LinkPreviewUpdatedPayload } from "./types";

/** Whether this window plays the capture sound and sends the "Copied" toast. */
export interface Role {
  isPrimary(): boolean;
}

// The shell's payloads, read without trusting their shape.
type Loose<T> = { [K in keyof T]?: unknown };

function fields<T>(payload: unknown): Loose<T> {
  return typeof payload === "object" && payload !== null ? (payload as Loose<T>) : {};
}

function idOf(payload: { id?: unknown }): string | undefined {
  return typeof payload.id === "string" && payload.id !== "" ? payload.id : undefined;
}

// A failure counts as no summary: the caller reloads instead.
async function fetchSummary(id: string): Promise<ItemSummary | null> {
  try {
    return await invoke<ItemSummary | null>("get_summary_by_id", { id });
  } catch {
    return null;
  }
}

export async function onClipboardUpdated(event: IpcEvent, role: Role): Promise<void> {
  const payload = fields<ClipboardUpdatedPayload>(event.payload);
  // Without the flag, or without any payload, the event counts as a new capture.
  const inserted = payload.inserted === undefined || payload.inserted === null ? true : Boolean(payload.inserted);
  const id = idOf(payload);
  const store = useItemsStore.getState();
  if (inserted && role.isPrimary()) playCaptureSound();
  if (inserted && id) {
    const summary = await fetchSummary(id);
    if (summary) store.prependItem(summary);
    else await store.refresh();
    if (role.isPrimary()) {
      void notify({
        kind: "copy",
        title: useLangStore.getState().t("notify.copy"),
        subtitle: copyToastSubtitle(summary ?? useItemsStore.getState().items[0]),
      });
    }
    return;
  }
  await store.refresh();
  await store.refreshTrash();
  await store.refreshTrashCount();
}

export async function onLinkPreviewUpdated(event: IpcEvent): Promise<void> {
  const id = idOf(fields<LinkPreviewUpdatedPayload>(event.payload));
  const store = useItemsStore.getState();
  if (!id) return store.refresh();
  const summary = await fetchSummary(id);
  if (summary) store.patchItem(summary);
  else await store.refresh();
}
