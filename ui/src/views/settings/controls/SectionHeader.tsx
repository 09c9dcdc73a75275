import { RotateCcw } from "lucide-react";

export interface SectionHeaderProps {
  description: string;
  reset?: { label: string; onClick(): void };
}

export function SectionHeader({ description, reset }: SectionHeaderProps) {
  return (
    <div className="mb-5 flex items-center justify-between gap-4">
      <p className="text-[12px]" style={{ color: "var(--fg-dim)" }}>
        {description}
      </p>
      {reset && (
        <button
          type="button"
          className="settings-reset flex shrink-0 items-center gap-1.5 rounded-md border border-white/10 px-2.5 py-1 text-[12px] text-white/70"
          onClick={reset.onClick}
        >
          <RotateCcw size={12} aria-hidden />
          {reset.label}
        </button>
      )}
    </div>
  );
}
