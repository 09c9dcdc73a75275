import { create } from "zustand";

import type { NotifyPayload } from "../../notify/notify";
import { noteRequest, repeatKey, withToast, type SeenRequest, type Toast } from "./toastRules";

// The toasts of the notification window, with the memory of recent requests and the id counter;
// kept in memory for as long as the window's page lives.

interface ToastHostState {
  /** Oldest first. */
  toasts: Toast[];
  seen: SeenRequest[];
  lastId: number;
  /** Takes a request at wall-clock `now`, keeping at most `max` toasts; false when it repeats a recent one. */
  accept(payload: NotifyPayload, now: number, max: number): boolean;
  setToasts(toasts: Toast[]): void;
}

export const useToastHost = create<ToastHostState>()((set, get) => ({
  toasts: [],
  seen: [],
  lastId: 0,
  accept(payload, now, max) {
    const { memory, isNew } = noteRequest(get().seen, repeatKey(payload), now);
    if (!isNew) {
      set({ seen: memory });
      return false;
    }
    const id = get().lastId + 1;
    set({ seen: memory, lastId: id, toasts: withToast(get().toasts, { ...payload, id, startedAt: now }, max) });
    return true;
  },
  setToasts(toasts) {
    set({ toasts });
  },
}));
