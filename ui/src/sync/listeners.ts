import { listen, type EventHandler, type Unlisten } from "../bridge/ipc";

export type Subscription = readonly [event: string, handler: EventHandler];

/**
 * Attaches the handlers in order. When one cannot be attached, those already attached are
 * detached again and the failure is thrown.
 */
export function attachAll(subscriptions: readonly Subscription[]): Unlisten[] {
  const attached: Unlisten[] = [];
  try {
    for (const [event, handler] of subscriptions) attached.push(listen(event, handler));
  } catch (error) {
    for (const unlisten of attached) {
      try {
        unlisten();
      } catch {
        // Already gone.
      }
    }
    throw error;
  }
  return attached;
}

/**
 * A store's one cross-window listener: attached by the first call that succeeds; a failed
 * attach leaves it for the next call to try again.
 */
export function listenerSlot(event: string, handler: EventHandler): () => void {
  let attached = false;
  return () => {
    if (attached) return;
    try {
      listen(event, handler);
      attached = true;
    } catch {
      // Without live updates until the next hydrate attaches it.
    }
  };
}
