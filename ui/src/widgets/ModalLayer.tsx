import { useEffect, useRef, type ReactNode } from "react";

import { registerModal } from "./modalState";
import { useCaptureKeydown } from "./useCaptureKeydown";

export interface ModalLayerProps {
  /** A click on the dimmed window and Escape. */
  onDismiss(): void;
  /** What Enter does; left out, Enter stays with the panel's own controls. */
  onEnter?: () => void;
  dimTestId: string;
  /** The dialog's own panel, centred over the dimmed window. */
  children: ReactNode;
}

/**
 * What every modal dialog stands on: the dimmed window over everything, counted as an open modal
 * so that the strip's keys stay out, Escape closing it while it is the topmost layer, and Enter
 * taken before any other key handler.
 */
export function ModalLayer({ onDismiss, onEnter, dimTestId, children }: ModalLayerProps) {
  const dismiss = useRef(onDismiss);
  dismiss.current = onDismiss;
  useEffect(() => registerModal(() => dismiss.current()), []);
  useCaptureKeydown((event) => {
    if (event.key !== "Enter" || !onEnter) return;
    event.preventDefault();
    event.stopPropagation();
    onEnter();
  });
  return (
    <div className="fixed inset-0 z-[100] flex items-center justify-center" data-no-drag>
      <div className="absolute inset-0 bg-black/45" data-testid={dimTestId} onClick={onDismiss} />
      {children}
    </div>
  );
}
