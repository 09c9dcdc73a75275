import { useEffect, useRef } from "react";

import { invoke, listen } from "../../bridge/ipc";
import { useLangStore } from "../../i18n/langStore";
import { notify } from "../../notify/notify";
import { invokeIgnoringFailure } from "../../sync/bestEffort";
import { pageEvents } from "../../sync/pageEvents";
import { useSettingsStore } from "../../theme/settingsStore";
import { followToasts, sendHitRegion } from "./hitRegion";
import { placeWindow } from "./placement";
import { ToastCard } from "./ToastCard";
import { useToastHost } from "./toastHostStore";
import { readRequest } from "./toastRequest";
import { newest, unexpired, untilNextExpiry, type Toast } from "./toastRules";

const hideWindow = () => invokeIgnoringFailure("hide_notifications_window");

function receive(payload: unknown): void {
  const settings = useSettingsStore.getState();
  const request = settings.notificationsEnabled ? readRequest(payload) : undefined;
  const host = useToastHost.getState();
  if (request && host.accept(request, Date.now(), settings.notificationMaxCount)) return;
  // The sender asks to show the window after every request, this dropped one too.
  if (host.toasts.length === 0) void hideWindow();
}

async function dismiss(id: number): Promise<void> {
  if (useToastHost.getState().toasts.every((toast) => toast.id === id)) await hideWindow();
  // The list as it is now: a toast may have arrived while the window was being hidden.
  const host = useToastHost.getState();
  host.setToasts(host.toasts.filter((toast) => toast.id !== id));
}

// One action per toast: its Close or Undo clicked again while the first click still waits for
// the window to hide would dismiss it twice or run its command twice.
const handled = new WeakSet<Toast>();

function once(toast: Toast, run: (toast: Toast) => Promise<void>): void {
  if (handled.has(toast)) return;
  handled.add(toast);
  void run(toast);
}

const close = (toast: Toast) => dismiss(toast.id);

async function runAction(toast: Toast): Promise<void> {
  await dismiss(toast.id);
  const action = toast.action;
  if (!action) return;
  try {
    await invoke(action.command, action.args ?? {});
  } catch (error) {
    console.warn("notify action failed", error);
    return;
  }
  if (action.successNotify) void notify(action.successNotify);
}

/** The notification window's page: every window's toasts, in one corner of the screen. */
export function NotificationsView() {
  const toasts = useToastHost((state) => state.toasts);
  const enabled = useSettingsStore((state) => state.notificationsEnabled);
  const position = useSettingsStore((state) => state.notificationPosition);
  const max = useSettingsStore((state) => state.notificationMaxCount);
  const container = useRef<HTMLDivElement>(null);

  useEffect(() => {
    void useSettingsStore.getState().hydrate();
    useLangStore.getState().hydrate();
    try {
      return listen(pageEvents.notify, ({ payload }) => receive(payload));
    } catch (error) {
      console.error("notifications: listener install failed", error);
    }
  }, []);

  useEffect(() => {
    let wanted = true;
    void placeWindow(position, () => wanted);
    return () => {
      wanted = false;
    };
  }, [position]);

  useEffect(() => {
    if (enabled) return;
    void hideWindow();
    useToastHost.getState().setToasts([]);
  }, [enabled]);

  useEffect(() => {
    const host = useToastHost.getState();
    if (host.toasts.length > max) host.setToasts(newest(host.toasts, max));
  }, [max]);

  // One timer for all toasts: the oldest one's expiry.
  useEffect(() => {
    const wait = untilNextExpiry(toasts, Date.now());
    if (wait === undefined) {
      void hideWindow();
      return;
    }
    let current = true;
    const timer = setTimeout(async () => {
      const kept = unexpired(toasts, Date.now());
      if (kept.length === 0) await hideWindow();
      if (current) useToastHost.getState().setToasts(kept);
    }, wait);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [toasts]);

  useEffect(() => {
    if (toasts.length === 0) {
      sendHitRegion([]);
      return;
    }
    return followToasts(container.current!);
  }, [toasts]);

  return (
    <div
      ref={container}
      data-view="notifications"
      className={`pointer-events-none fixed inset-0 flex flex-col gap-2 p-3 ${position.endsWith("right") ? "items-end" : "items-start"}`}
    >
      {toasts.map((toast) => (
        <ToastCard key={toast.id} toast={toast} onClose={() => once(toast, close)} onAction={() => once(toast, runAction)} />
      ))}
    </div>
  );
}
