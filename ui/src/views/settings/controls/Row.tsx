import { useId, type ReactNode } from "react";

import { RowLabelContext } from "./rowLabel";

export interface RowProps {
  label: string;
  hint?: string;
  /** The control sits under the label and hint instead of beside them. */
  below?: boolean;
  children: ReactNode;
}

export function Row({ label, hint, below = false, children }: RowProps) {
  const labelId = useId();
  return (
    <RowLabelContext.Provider value={labelId}>
      <div
        className={`flex gap-4 border-b border-white/[0.06] px-4 py-3 last:border-b-0 ${below ? "flex-col" : "items-center justify-between"}`}
      >
        <div className="min-w-0">
          <div id={labelId} className="text-[14px]">
            {label}
          </div>
          {hint && <div className="settings-hint mt-0.5 text-[12px] leading-snug">{hint}</div>}
        </div>
        <div className={below ? "" : "flex shrink-0 items-center gap-2"}>{children}</div>
      </div>
    </RowLabelContext.Provider>
  );
}
