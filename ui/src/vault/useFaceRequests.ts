import { useCallback, useEffect, useRef, useState } from "react";

import { useLangStore } from "../i18n/langStore";
import { notify } from "../notify/notify";
import { copyVaultField, revealFailureLog, revealVaultSecret, vaultCopyToast, type VaultCopy, type VaultReveal } from "./vaultCommands";

export const REVEAL_MS = 3000;
export const COPIED_MARK_MS = 1100;

type Revealed = Partial<Record<VaultReveal, string>>;

/**
 * A face's reveals and copies for the item `id`: one request at a time (a click while one runs is
 * ignored), a revealed secret hidden again after 3 s or by a second click, a copied row marked
 * for 1.1 s. Answers that come after the face went away or changed item are dropped.
 */
export function useFaceRequests(id: string) {
  const t = useLangStore((state) => state.t);
  const [revealed, setRevealed] = useState<Revealed>({});
  const [copied, setCopied] = useState<VaultCopy | null>(null);
  const busy = useRef(false);
  const owner = useRef(id);
  const hideTimers = useRef<Partial<Record<VaultReveal, ReturnType<typeof setTimeout>>>>({});
  const copiedTimer = useRef<ReturnType<typeof setTimeout>>(undefined);

  const hide = useCallback((which: VaultReveal) => {
    clearTimeout(hideTimers.current[which]);
    delete hideTimers.current[which];
    setRevealed(({ [which]: _gone, ...rest }) => rest);
  }, []);

  useEffect(() => {
    owner.current = id;
    busy.current = false;
    setRevealed({});
    setCopied(null);
    const timers = hideTimers.current;
    return () => {
      owner.current = "";
      for (const timer of Object.values(timers)) clearTimeout(timer);
      hideTimers.current = {};
      clearTimeout(copiedTimer.current);
    };
  }, [id]);

  // Runs `work` unless a request of this face is in flight; a stale failure is not logged.
  const exclusive = useCallback(
    async (work: () => Promise<void>, failureLog: string) => {
      if (busy.current) return;
      busy.current = true;
      const asked = id;
      try {
        await work();
      } catch (error) {
        if (owner.current === asked) console.warn(failureLog, error);
      } finally {
        if (owner.current === asked) busy.current = false;
      }
    },
    [id],
  );

  const toggleReveal = useCallback(
    (which: VaultReveal) => {
      if (revealed[which] !== undefined) {
        hide(which);
        return;
      }
      void exclusive(async () => {
        const secret = await revealVaultSecret(which, id);
        if (owner.current !== id) return;
        setRevealed((shown) => ({ ...shown, [which]: secret }));
        clearTimeout(hideTimers.current[which]);
        hideTimers.current[which] = setTimeout(() => hide(which), REVEAL_MS);
      }, revealFailureLog(which));
    },
    [exclusive, hide, id, revealed],
  );

  const copy = useCallback(
    (which: VaultCopy, failureLog: string) =>
      void exclusive(async () => {
        await copyVaultField(which, id);
        if (owner.current !== id) return;
        setCopied(which);
        clearTimeout(copiedTimer.current);
        copiedTimer.current = setTimeout(() => setCopied(null), COPIED_MARK_MS);
        void notify(vaultCopyToast(which, t));
      }, failureLog),
    [exclusive, id, t],
  );

  return { revealed, copied, toggleReveal, copy };
}
