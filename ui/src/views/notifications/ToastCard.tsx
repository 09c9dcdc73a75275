import { X } from "lucide-react";
import type { CSSProperties, MouseEvent } from "react";

import { useLangStore } from "../../i18n/langStore";
import { toastIcon } from "./toastIcon";
import { TOAST_LIFETIME_MS, type Toast } from "./toastRules";

export interface ToastCardProps {
  toast: Toast;
  onClose(): void;
  onAction(): void;
}

const progressStyle = { "--toast-ms": `${TOAST_LIFETIME_MS}ms` } as CSSProperties;

// The later clicks of a double click belong to the first: when it took a toast away, the next
// toast has slid up under the pointer and must not take them. A click from the keyboard counts 0.
const firstClickOnly = (run: () => void) => (event: MouseEvent) => {
  if (event.detail <= 1) run();
};

/** One toast. Its title and subtitle are the sender's texts, shown as they stand. */
export function ToastCard({ toast, onClose, onAction }: ToastCardProps) {
  // Drawn again when the language changes, for the close button's name.
  const t = useLangStore((state) => state.t);
  const Icon = toastIcon(toast.kind);
  return (
    <div
      data-toast-card
      className="animate-toast-in pointer-events-auto relative w-[340px] overflow-hidden rounded-xl border"
      style={{ borderColor: "var(--card-border)", background: "var(--bg-base-bot)" }}
    >
      <div className="flex items-start gap-3 px-3 py-[10px]">
        <div
          className="flex h-8 w-8 shrink-0 items-center justify-center rounded-lg"
          style={{ background: "color-mix(in srgb, var(--accent) 12%, transparent)", color: "var(--accent)" }}
        >
          <Icon size={14} aria-hidden="true" />
        </div>
        <div className="min-w-0 flex-1">
          <div className="truncate text-[12px] font-semibold" style={{ color: "var(--fg)" }}>
            {toast.title}
          </div>
          {toast.subtitle !== undefined && (
            <div className="mt-[2px] truncate text-[11px]" style={{ color: "var(--fg-dim)" }}>
              {toast.subtitle}
            </div>
          )}
        </div>
        {toast.action && (
          <button
            type="button"
            className="toast-action shrink-0 rounded-md px-2 py-1 text-[11px] font-semibold hover:bg-[var(--card-bg-hover)]"
            onClick={firstClickOnly(onAction)}
          >
            {toast.action.label}
          </button>
        )}
        <button
          type="button"
          aria-label={t("a11y.close")}
          className="shrink-0 rounded-md p-1 hover:bg-[var(--card-bg-hover)]"
          style={{ color: "var(--fg-dim)" }}
          onClick={firstClickOnly(onClose)}
        >
          <X size={12} aria-hidden="true" />
        </button>
      </div>
      <div className="animate-toast-progress absolute bottom-0 left-0 h-[2px] opacity-70" style={{ ...progressStyle, background: "var(--accent)" }} />
    </div>
  );
}
