import { useCallback, useRef, useState } from "react";

import { failureText } from "../util/failureText";

/**
 * One save at a time for a dialog: the saving flag while it runs and the failure's text after it
 * failed. `onSaved` runs only after a save that succeeded.
 */
export function useSaving() {
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const running = useRef(false);
  const save = useCallback(async (work: () => Promise<void>) => {
    if (running.current) return;
    running.current = true;
    setSaving(true);
    setError(null);
    try {
      await work();
    } catch (failure) {
      setError(failureText(failure));
    } finally {
      running.current = false;
      setSaving(false);
    }
  }, []);
  return { saving, error, save };
}
