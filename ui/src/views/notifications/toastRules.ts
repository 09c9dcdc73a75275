import type { NotifyPayload } from "../../notify/notify";

// What the notification window does with the toast requests it receives: which it keeps, how
// many it shows and when each goes. Pure, so the times are the caller's.

export const TOAST_LIFETIME_MS = 5000;
export const REPEAT_WINDOW_MS = 1500;
export const REPEAT_MEMORY = 8;

/** A toast on screen: the request as the host accepted it. */
export interface Toast extends NotifyPayload {
  id: number;
  /** Wall-clock milliseconds of acceptance. */
  startedAt: number;
}

export interface SeenRequest {
  key: string;
  at: number;
}

/** Requests with the same kind, title and subtitle are one toast within the repeat window. */
export function repeatKey(payload: NotifyPayload): string {
  return `${payload.kind}|${payload.title}|${payload.subtitle ?? ""}`;
}

/**
 * The memory after a request at `now`, and whether the request is new. A repeat does not
 * refresh the time of the request it repeats, so a steady stream still shows every 1.5 s.
 */
export function noteRequest(memory: readonly SeenRequest[], key: string, now: number): { memory: SeenRequest[]; isNew: boolean } {
  let first = 0;
  while (first < memory.length && now - memory[first].at > REPEAT_WINDOW_MS) first++;
  const recent = memory.slice(first);
  if (recent.some((seen) => seen.key === key)) return { memory: recent, isNew: false };
  recent.push({ key, at: now });
  return { memory: recent.slice(-REPEAT_MEMORY), isNew: true };
}

/** The newest `max` toasts. */
export function newest(toasts: readonly Toast[], max: number): Toast[] {
  return max > 0 ? toasts.slice(-max) : [];
}

/** The list with `toast` appended, dropping the oldest so that at most `max` remain. */
export function withToast(toasts: readonly Toast[], toast: Toast, max: number): Toast[] {
  return [...newest(toasts, max - 1), toast];
}

/** Milliseconds until the oldest toast expires; none for an empty list. */
export function untilNextExpiry(toasts: readonly Toast[], now: number): number | undefined {
  if (toasts.length === 0) return undefined;
  const oldest = Math.min(...toasts.map((toast) => toast.startedAt));
  return Math.max(0, oldest + TOAST_LIFETIME_MS - now);
}

export function unexpired(toasts: readonly Toast[], now: number): Toast[] {
  return toasts.filter((toast) => now - toast.startedAt < TOAST_LIFETIME_MS);
}
