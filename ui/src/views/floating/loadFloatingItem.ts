import { invoke } from "../../bridge/ipc";
import type { ItemSummary } from "../../items/types";
import { loadThumbnail } from "../../items/thumbnails";
import { delay } from "../../util/delay";

/** Where the load puts what it finds, as it finds it. */
export interface FloatingSink {
  found(item: ItemSummary): void;
  text(text: string): void;
  image(url: string): void;
}

export type FloatingLoad =
  | { kind: "loaded" }
  | { kind: "notFound" }
  /** Every attempt failed; `failure` is the last one's. */
  | { kind: "failed"; failure: unknown }
  /** The view went away or its id changed; nothing more was put in the sink. */
  | { kind: "cancelled" };

const LIMIT = 5000;
const ATTEMPTS = 6;
const FIRST_WAIT_MS = 80;

// One attempt: the history, then the item's picture or text. Throws when a call fails.
async function attempt(id: string, sink: FloatingSink, current: () => boolean): Promise<FloatingLoad> {
  const items = await invoke<ItemSummary[]>("list_items", { limit: LIMIT });
  if (!current()) return { kind: "cancelled" };
  const item = items.find((entry) => entry.id === id);
  if (!item) return { kind: "notFound" };
  sink.found(item);
  if (item.contentType === "image") {
    const url = await loadThumbnail(id);
    if (!current()) return { kind: "cancelled" };
    if (url) sink.image(url);
  } else if (item.contentType === "html" || item.contentType === "richText") {
    // The markup is never loaded: the preview is its text.
    sink.text(item.textPreview ?? "");
  } else {
    const text = await invoke<string | null>("get_text", { id });
    if (!current()) return { kind: "cancelled" };
    sink.text(text ?? "");
  }
  return { kind: "loaded" };
}

/**
 * Finds the item among the newest history entries and loads what its card shows. A failed call
 * retries the whole attempt after 80 ms, doubling up to 2560 ms (about 5 s in all); a missing item
 * ends the load at once. `current` turns false when the result is no longer wanted.
 */
export async function loadFloatingItem(id: string, sink: FloatingSink, current: () => boolean): Promise<FloatingLoad> {
  let failure: unknown;
  for (let n = 0; n < ATTEMPTS; n++) {
    try {
      return await attempt(id, sink, current);
    } catch (error) {
      failure = error;
      await delay(FIRST_WAIT_MS * 2 ** n);
      if (!current()) return { kind: "cancelled" };
    }
  }
  return { kind: "failed", failure };
}
