import type { ReactNode } from "react";

export function GroupBox({ children }: { children: ReactNode }) {
  return <div className="mb-5 rounded-xl border border-white/[0.06] bg-white/[0.03] p-1">{children}</div>;
}
