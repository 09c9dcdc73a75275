import { emit, invoke } from "../bridge/ipc";
import { pageEvents } from "../sync/pageEvents";
import { useSettingsStore } from "../theme/settingsStore";

export type NotifyKind =
  | "copy"
  | "delete"
  | "purge"
  | "restore"
  | "emptyTrash"
  | "clearHistory"
  | "saveAccount"
  | "saveCard"
  | "backup"
  | "pin"
  | "unpin"
  | "pinDesktop"
  | "copyLogin"
  | "copyPassword"
  | "copyNumber"
  | "copyExp"
  | "copyCvv"
  | "copyHolder"
  | "openFile"
  | "showInFolder"
  | "copyPath"
  | "copyFile"
  | "monitoringPaused"
  | "monitoringResumed";

/** One toast request; the texts are already translated by the sender. */
export interface NotifyPayload {
  kind: NotifyKind;
  title: string;
  subtitle?: string;
  action?: NotifyAction;
}

/** The toast's one button: a program command to invoke, and a toast for its success. */
export interface NotifyAction {
  label: string;
  command: string;
  args?: Record<string, unknown>;
  successNotify?: NotifyPayload;
}

/**
 * Asks the notification window to show a toast, unless toasts are off in this window. Callers
 * need not wait: a failure is only written to the console.
 */
export async function notify(payload: NotifyPayload): Promise<void> {
  if (!useSettingsStore.getState().notificationsEnabled) return;
  try {
    await emit(pageEvents.notify, payload);
  } catch (error) {
    console.warn("notify failed", error);
    return;
  }
  try {
    await invoke("show_notifications_window");
  } catch {
    // The host shows the toast when the window next appears.
  }
}
