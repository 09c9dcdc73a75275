import { Minus, Plus } from "lucide-react";

import { useRowLabelId } from "./rowLabel";
import { steppedDown, steppedUp, typedValue, type StepperBounds } from "./stepper";

export interface NumberStepperProps {
  value: number;
  onChange(value: number): void;
  minimum?: number;
  step?: number;
}

const buttonClass = "flex h-7 w-7 items-center justify-center rounded-md border border-white/10 bg-white/[0.04] hover:bg-white/[0.06]";

export function NumberStepper({ value, onChange, minimum = 0, step = 1 }: NumberStepperProps) {
  const labelId = useRowLabelId();
  const bounds: StepperBounds = { minimum, step };
  return (
    <div className="flex items-center gap-1.5">
      {/* The field alone takes the Tab key; the buttons are for the pointer. */}
      <button type="button" tabIndex={-1} aria-label="−" className={buttonClass} onClick={() => onChange(steppedDown(value, bounds))}>
        <Minus size={14} aria-hidden />
      </button>
      <input
        type="text"
        inputMode="numeric"
        aria-labelledby={labelId}
        value={String(value)}
        className="h-7 w-14 rounded-md border border-white/10 bg-white/[0.04] text-center text-[13px] text-white outline-none focus:border-accent"
        onChange={(event) => onChange(typedValue(event.target.value, bounds))}
      />
      <button type="button" tabIndex={-1} aria-label="+" className={buttonClass} onClick={() => onChange(steppedUp(value, bounds))}>
        <Plus size={14} aria-hidden />
      </button>
    </div>
  );
}
