import { useRowLabelId } from "./rowLabel";

export interface SwitchProps {
  checked: boolean;
  onChange(checked: boolean): void;
}

export function Switch({ checked, onChange }: SwitchProps) {
  const labelId = useRowLabelId();
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      aria-labelledby={labelId}
      className={`relative h-6 w-11 shrink-0 rounded-full transition-colors ${checked ? "bg-accent" : "bg-white/15"}`}
      onClick={() => onChange(!checked)}
    >
      <span
        className={`absolute left-0.5 top-0.5 h-5 w-5 rounded-full bg-[#ffffff] shadow transition-transform ${checked ? "translate-x-5" : ""}`}
      />
    </button>
  );
}
