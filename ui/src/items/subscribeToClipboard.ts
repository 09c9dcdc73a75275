import { listen, type Unlisten } from "../bridge/ipc";
import { shellEvents } from "../sync/pageEvents";
import { onClipboardUpdated, onLinkPreviewUpdated } from "./clipboardEvents";

// Per page: both listeners are attached while at least one view subscribes, never twice. The
// bridge attaches and detaches synchronously, so no detach is ever still running when the next
// subscription begins.
let clipboardListener: Unlisten | undefined;
let linkPreviewListener: Unlisten | undefined;
let subscribers = 0;
let primary = false;

const role = { isPrimary: () => primary };

function leave(): void {
  subscribers = Math.max(0, subscribers - 1);
}

function detach(unlisten: Unlisten | undefined): void {
  try {
    unlisten?.();
  } catch {
    // Gone with the connection.
  }
}

function unsubscribe(): void {
  if (subscribers === 0) return;
  leave();
  if (subscribers > 0) return;
  primary = false;
  const listeners = [clipboardListener, linkPreviewListener];
  clipboardListener = undefined;
  linkPreviewListener = undefined;
  for (const unlisten of listeners) detach(unlisten);
}

export interface SubscribeOptions {
  /** The dock: it alone plays the capture sound and sends the "Copied" toast. */
  primary?: boolean;
}

/** Keeps the items store live; the result detaches when the last subscriber calls it. */
export async function subscribeToClipboard(options: SubscribeOptions = {}): Promise<() => void> {
  if (options.primary) primary = true;
  subscribers++;
  if (!clipboardListener) {
    try {
      clipboardListener = listen(shellEvents.clipboardUpdated, (event) => void onClipboardUpdated(event, role));
    } catch (error) {
      leave();
      throw error;
    }
  }
  if (!linkPreviewListener) {
    try {
      linkPreviewListener = listen(shellEvents.linkPreviewUpdated, (event) => void onLinkPreviewUpdated(event));
    } catch (error) {
      console.error("subscribeToClipboard: link-preview listen failed", error);
      leave();
      throw error;
    }
  }
  return unsubscribe;
}
