import { useEffect, useId, useRef } from "react";

import { focusedButtonIn } from "./focusedButton";
import { ModalLayer } from "./ModalLayer";

export interface ConfirmDialogProps {
  title: string;
  message?: string;
  confirmLabel: string;
  cancelLabel: string;
  destructive?: boolean;
  onConfirm(): void;
  onCancel(): void;
}

/** A modal question over the whole window; mounted means shown. */
export function ConfirmDialog({ title, message, confirmLabel, cancelLabel, destructive = false, onConfirm, onCancel }: ConfirmDialogProps) {
  const titleId = useId();
  const messageId = useId();
  const panelRef = useRef<HTMLDivElement>(null);
  const confirmRef = useRef<HTMLButtonElement>(null);
  useEffect(() => {
    confirmRef.current?.focus();
  }, []);
  // Enter does what the focused button does; with the focus on none of them it confirms.
  const enter = () => {
    const button = focusedButtonIn(panelRef.current, document.activeElement);
    if (button) button.click();
    else onConfirm();
  };

  return (
    <ModalLayer onDismiss={onCancel} onEnter={enter} dimTestId="confirm-dim">
      <div
        ref={panelRef}
        role="alertdialog"
        aria-modal="true"
        aria-labelledby={titleId}
        aria-describedby={message ? messageId : undefined}
        className="relative flex w-[360px] max-w-[calc(100vw-32px)] flex-col gap-2 rounded-xl border border-white/10 p-4 text-xs shadow-lg"
        style={{ background: "var(--bg-base-bot)", color: "var(--fg)" }}
      >
        <h2 id={titleId} className="text-[14px] font-semibold">
          {title}
        </h2>
        {message && (
          <p id={messageId} className="leading-relaxed text-white/70">
            {message}
          </p>
        )}
        <div className="mt-2 flex justify-end gap-2">
          <button type="button" className="rounded-md px-3 py-1.5 font-medium text-white/70 hover:bg-white/[0.06]" onClick={onCancel}>
            {cancelLabel}
          </button>
          <button
            ref={confirmRef}
            type="button"
            // The accent's darker shade keeps white text readable.
            className={`rounded-md px-3 py-1.5 font-medium text-[#ffffff] ${destructive ? "bg-red-500 hover:bg-red-400" : "bg-[#0369a1] hover:bg-[#0284c7]"}`}
            onClick={onConfirm}
          >
            {confirmLabel}
          </button>
        </div>
      </div>
    </ModalLayer>
  );
}
