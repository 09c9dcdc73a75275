import { useCallback, useEffect, useRef, useState } from "react";

import { invoke } from "../../bridge/ipc";

const COPIED_MS = 1100;
const FAILED_MS = 1800;

type Timer = ReturnType<typeof setTimeout> | undefined;

/** Copies the item, with the check mark or the red state for a while after each try. */
export function useCopyFeedback(id: string | null) {
  const [copied, setCopied] = useState(false);
  const [copyFailed, setCopyFailed] = useState(false);
  const copiedTimer = useRef<Timer>(undefined);
  const failedTimer = useRef<Timer>(undefined);

  useEffect(
    () => () => {
      clearTimeout(copiedTimer.current);
      clearTimeout(failedTimer.current);
    },
    [],
  );

  const copy = useCallback(async () => {
    if (id === null) return;
    try {
      await invoke("copy_item", { id });
      setCopyFailed(false);
      setCopied(true);
      clearTimeout(copiedTimer.current);
      copiedTimer.current = setTimeout(() => setCopied(false), COPIED_MS);
    } catch (error) {
      console.error("copy failed", error);
      setCopied(false);
      setCopyFailed(true);
      clearTimeout(failedTimer.current);
      failedTimer.current = setTimeout(() => setCopyFailed(false), FAILED_MS);
    }
  }, [id]);

  return { copied, copyFailed, copy };
}
