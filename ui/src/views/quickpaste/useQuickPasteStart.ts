import { useEffect, useRef } from "react";

import type { Unlisten } from "../../bridge/ipc";
import { useItemsStore } from "../../items/itemsStore";
import { subscribeToClipboard } from "../../items/subscribeToClipboard";
import { attachAll } from "../../sync/listeners";
import { loadSettle } from "../../sync/loadSettle";
import { shellEvents } from "../../sync/pageEvents";
import { useSettingsStore } from "../../theme/settingsStore";

export interface ShellRequests {
  show(): void;
  hide(): void;
}

function detachAll(unlisteners: readonly Unlisten[]): void {
  for (const unlisten of unlisteners) {
    try {
      unlisten();
    } catch {
      // Gone with the connection.
    }
  }
}

// The popup's content starts closed: its page settles that with the shell, once per page load.
const settleAtLoad = loadSettle("finalize_quickpaste_hide");

// Once per mount: the settings (sound switch and theme; the language stays as the page loaded
// it), the history and its live updates without the dock's capture sound and toast, and the
// shell's show and hide requests, then the load-time settle. Everything is released when the view
// goes away.
export function useQuickPasteStart(requests: ShellRequests): void {
  const latest = useRef(requests);
  latest.current = requests;

  useEffect(() => {
    void useSettingsStore.getState().hydrate();
    void useItemsStore.getState().refresh();
    let live = true;
    let release: (() => void) | undefined;
    subscribeToClipboard().then(
      (unsubscribe) => {
        if (live) release = unsubscribe;
        else unsubscribe();
      },
      (error: unknown) => console.error("quickpaste: live updates failed", error),
    );
    let unlisteners: Unlisten[] = [];
    try {
      unlisteners = attachAll([
        [
          shellEvents.quickpasteShowTrigger,
          () => {
            settleAtLoad.heard();
            latest.current.show();
          },
        ],
        [
          shellEvents.quickpasteHideRequest,
          () => {
            settleAtLoad.heard();
            latest.current.hide();
          },
        ],
      ]);
    } catch (error) {
      console.error("quickpaste: listen failed", error);
    }
    const stopSettling = settleAtLoad.settle(() => latest.current.show());
    return () => {
      live = false;
      stopSettling();
      release?.();
      detachAll(unlisteners);
    };
  }, []);
}
