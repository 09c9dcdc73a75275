import { useEffect, useRef } from "react";

import { invoke, listen, type EventHandler, type Unlisten } from "../../bridge/ipc";
import { useChipAlignmentStore } from "../../chips/chipAlignmentStore";
import { useFilterOrderStore } from "../../chips/filterOrderStore";
import { useLangStore } from "../../i18n/langStore";
import { useItemsStore } from "../../items/itemsStore";
import { subscribeToClipboard } from "../../items/subscribeToClipboard";
import { notify } from "../../notify/notify";
import { useShortcutsStore } from "../../shortcuts/shortcutsStore";
import { loadSettle } from "../../sync/loadSettle";
import { shellEvents } from "../../sync/pageEvents";
import { useSettingsStore } from "../../theme/settingsStore";
import { sweepToast } from "./sweepToast";

export interface DockEventHandlers {
  show(): void;
  hide(): void;
  requestClearHistory(): void;
  requestEmptyTrash(): void;
}

function onSwept(payload: unknown): void {
  if (!useSettingsStore.getState().expiringInboxEnabled) return;
  const { t, tn } = useLangStore.getState();
  const toast = sweepToast(payload, t, tn);
  if (toast) void notify(toast);
}

function attach(event: string, handler: EventHandler, into: Unlisten[]): void {
  try {
    into.push(listen(event, handler));
  } catch (error) {
    console.error(`dock: listen ${event} failed`, error);
  }
}

// The dock starts hidden: its page settles that like a finished hide, once per page load.
const settleAtLoad = loadSettle("finalize_dock_hide");

/**
 * What the dock does while it is mounted: hydrate the stores, follow the history as the primary
 * window, hear the shell's show, hide, confirmation and sweep events, and settle the hidden
 * starting state with the shell. Late results after unmount are dropped.
 */
export function useDockLifecycle(handlers: DockEventHandlers): void {
  const latest = useRef(handlers);
  latest.current = handlers;
  useEffect(() => {
    let cancelled = false;
    void useItemsStore.getState().refresh();
    void useSettingsStore.getState().hydrate();
    useLangStore.getState().hydrate();
    void useShortcutsStore.getState().hydrate();
    useChipAlignmentStore.getState().hydrate();
    useFilterOrderStore.getState().hydrate();
    let release: (() => void) | undefined;
    subscribeToClipboard({ primary: true }).then(
      (unsubscribe) => {
        // Subscribed after the view went away: let go at once.
        if (cancelled) unsubscribe();
        else release = unsubscribe;
      },
      (error: unknown) => console.error("dock: subscribeToClipboard failed", error),
    );
    const listeners: Unlisten[] = [];
    attach(
      shellEvents.dockShowTrigger,
      () => {
        settleAtLoad.heard();
        if (!cancelled) latest.current.show();
      },
      listeners,
    );
    attach(
      shellEvents.dockHideRequest,
      () => {
        settleAtLoad.heard();
        if (!cancelled) latest.current.hide();
      },
      listeners,
    );
    attach(shellEvents.clearHistoryRequested, () => !cancelled && latest.current.requestClearHistory(), listeners);
    attach(shellEvents.emptyTrashRequested, () => !cancelled && latest.current.requestEmptyTrash(), listeners);
    attach(shellEvents.clipboardSwept, ({ payload }) => !cancelled && onSwept(payload), listeners);
    // After the listeners: a show that comes while the shell answers is heard.
    const stopSettling = settleAtLoad.settle(() => latest.current.show());
    return () => {
      cancelled = true;
      stopSettling();
      release?.();
      for (const unlisten of listeners) unlisten();
    };
  }, []);
}

export function finalizeHide(): void {
  invoke("finalize_dock_hide").catch(() => {});
}
