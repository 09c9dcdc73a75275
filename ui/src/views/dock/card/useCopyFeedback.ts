import { useCallback, useEffect, useRef, useState } from "react";

export const COPIED_MS = 1100;
export const COPY_FAILED_MS = 1600;

export interface CopyMark {
  button: string;
  failed: boolean;
}

/** One copy at a time on a card, with a success or failure mark on its button for a while. */
export function useCopyFeedback() {
  const [mark, setMark] = useState<CopyMark | null>(null);
  const busy = useRef(false);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);

  useEffect(() => () => clearTimeout(timer.current), []);

  const show = useCallback((next: CopyMark, ms: number) => {
    clearTimeout(timer.current);
    setMark(next);
    timer.current = setTimeout(() => setMark(null), ms);
  }, []);

  const run = useCallback(
    async (button: string, copy: () => Promise<void>) => {
      if (busy.current) return;
      busy.current = true;
      try {
        await copy();
        show({ button, failed: false }, COPIED_MS);
      } catch (error) {
        console.error("copy failed", error);
        show({ button, failed: true }, COPY_FAILED_MS);
      } finally {
        busy.current = false;
      }
    },
    [show],
  );

  return { mark, run };
}
