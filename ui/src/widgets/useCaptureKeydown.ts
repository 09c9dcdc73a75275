import { useEffect, useRef } from "react";

/**
 * Calls `handler` with every key press in the window while the calling component is mounted,
 * in the capture phase, so it runs before the window's other handlers and can stop the event.
 */
export function useCaptureKeydown(handler: (event: KeyboardEvent) => void): void {
  // The listener is installed once; the latest handler is read through the ref.
  const latest = useRef(handler);
  latest.current = handler;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => latest.current(event);
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, []);
}
