import { useEffect, useRef } from "react";

import { decideQuickPasteKey, type KeyContext, type KeyEffect } from "./quickPasteKeys";

// One capture-phase listener for the life of the view, reading the latest state from a reference
// refreshed on every render, so that the keys work whatever element has the focus.
export function useQuickPasteKeys(context: KeyContext, apply: (effect: KeyEffect) => void): void {
  const latest = useRef({ context, apply });
  latest.current = { context, apply };

  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      const decision = decideQuickPasteKey(event, latest.current.context);
      if (!decision) return;
      event.preventDefault();
      if (decision.stop) event.stopPropagation();
      if (decision.effect) latest.current.apply(decision.effect);
    };
    window.addEventListener("keydown", onKeyDown, { capture: true });
    return () => window.removeEventListener("keydown", onKeyDown, { capture: true });
  }, []);
}
