import { useCallback, useEffect, useRef, useState } from "react";

import { invoke, listen, type Unlisten } from "../../../bridge/ipc";
import { useItemsStore } from "../../../items/itemsStore";
import type { ItemSummary } from "../../../items/types";
import { shellEvents } from "../../../sync/pageEvents";

export interface ExpiringItem {
  summary: ItemSummary;
  expiresAt: string;
}

export interface ExpiringLists {
  active: ExpiringItem[];
  trash: ExpiringItem[];
}

export const POLL_MS = 60_000;

const noLists: ExpiringLists = { active: [], trash: [] };

/**
 * The items about to leave the history or the trash, kept current while the inbox is enabled: at
 * once and every minute (restarted by a new threshold), after each sweep or retention change,
 * and while the panel is open also when it opens and whenever the history changes. Loads may
 * overlap; the answer that arrives last wins.
 */
export function useExpiringLists(enabled: boolean, thresholdDays: number, open: boolean) {
  const [lists, setLists] = useState<ExpiringLists>(noLists);
  const alive = useRef(false);
  const history = useItemsStore((state) => state.items);

  useEffect(() => {
    alive.current = enabled;
    return () => {
      alive.current = false;
    };
  }, [enabled]);

  const load = useCallback(async () => {
    try {
      const answer = await invoke<ExpiringLists>("list_expiring_items", { thresholdDays });
      if (alive.current) setLists({ active: answer.active, trash: answer.trash });
    } catch (error) {
      console.warn("list_expiring_items failed", error);
    }
  }, [thresholdDays]);

  useEffect(() => {
    if (!enabled) return;
    void load();
    const timer = setInterval(() => void load(), POLL_MS);
    return () => clearInterval(timer);
  }, [enabled, load]);

  useEffect(() => {
    if (!enabled) return;
    const attached: Unlisten[] = [];
    for (const event of [shellEvents.clipboardSwept, shellEvents.retentionChanged]) {
      try {
        attached.push(listen(event, () => void load()));
      } catch (error) {
        console.warn(`${event} listen failed`, error);
      }
    }
    return () => {
      for (const unlisten of attached) unlisten();
    };
  }, [enabled, load]);

  useEffect(() => {
    if (enabled && open) void load();
  }, [enabled, open, history, load]);

  return { lists, load };
}
