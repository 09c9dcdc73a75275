import { useEffect, useRef } from "react";

import { isModalOpen } from "../../../widgets/modalState";
import { dispatchStripKey, type StripKeyEffects, type StripKeyState } from "./stripKeys";

export function isTextField(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.tagName === "INPUT" || target.tagName === "TEXTAREA" || target.isContentEditable;
}

/**
 * The strip's one window key listener, in the bubble phase so the window keys come first. It
 * reads the latest list, selection and queue from a reference every render refreshes. Keys in a
 * text field, and every key while a dialog or a menu is open, are left alone.
 */
export function useStripKeys(latest: { state: StripKeyState; effects: StripKeyEffects }): void {
  const current = useRef(latest);
  current.current = latest;
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (isTextField(event.target) || isModalOpen()) return;
      const { state, effects } = current.current;
      if (dispatchStripKey(state, effects, event)) event.preventDefault();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
}
