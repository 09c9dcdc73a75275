import { useEffect, useRef, useState } from "react";

import { displayCombo } from "../../../shortcuts/combo";
import { useCaptureKeydown } from "../../../widgets/useCaptureKeydown";
import { recorderStep } from "./recorderStep";

export interface ShortcutRecorderProps {
  /** The row's combo when recording starts. */
  initial: string;
  global: boolean;
  labelId: string;
  onAccept(combo: string): void;
  onCancel(): void;
}

// Shown in every language as it stands.
const PLACEHOLDER = "Press keys…";

export function ShortcutRecorder({ initial, global, labelId, onAccept, onCancel }: ShortcutRecorderProps) {
  const [combo, setCombo] = useState(initial);
  const box = useRef<HTMLDivElement>(null);

  useEffect(() => {
    box.current?.focus();
  }, []);

  // While recording, no other handler of the window sees a key.
  useCaptureKeydown((event) => {
    if (document.activeElement !== box.current) return;
    event.preventDefault();
    event.stopPropagation();
    const step = recorderStep(event, global);
    if (step.kind === "cancel") onCancel();
    else if (step.kind === "clear") setCombo("");
    else {
      setCombo(step.combo);
      if (step.kind === "accept") onAccept(step.combo);
    }
  });

  return (
    <div
      ref={box}
      tabIndex={0}
      role="textbox"
      aria-readonly
      aria-labelledby={labelId}
      className="min-w-[150px] rounded-md border border-accent bg-white/[0.04] px-3 py-1.5 text-center font-mono text-[12px] outline-none ring-2 ring-accent/30"
      onBlur={onCancel}
    >
      {combo === "" ? <span className="settings-hint italic">{PLACEHOLDER}</span> : displayCombo(combo)}
    </div>
  );
}
