import { X } from "lucide-react";
import { useEffect, useId, type ReactNode } from "react";

import { useLangStore } from "../i18n/langStore";
import { registerModal } from "../widgets/modalState";
import { useCaptureKeydown } from "../widgets/useCaptureKeydown";

export interface VaultDialogProps {
  title: string;
  icon: ReactNode;
  width: number;
  /** Whether Enter saves now; read at each key press. */
  enterSaves: boolean;
  onSave(): void;
  onClose(): void;
  children: ReactNode;
}

/**
 * The frame of the save dialogs: a dimmed window (a click on it closes), a centred panel with the
 * title and a close button, Escape to close and Enter to save, taken before any other key handler.
 */
export function VaultDialog({ title, icon, width, enterSaves, onSave, onClose, children }: VaultDialogProps) {
  const t = useLangStore((state) => state.t);
  const titleId = useId();

  useEffect(() => registerModal(), []);

  useCaptureKeydown((event) => {
    if (event.key === "Escape") {
      event.preventDefault();
      event.stopPropagation();
      onClose();
    } else if (event.key === "Enter" && enterSaves) {
      event.preventDefault();
      event.stopPropagation();
      onSave();
    }
  });

  return (
    <div className="fixed inset-0 z-[100] flex items-center justify-center" data-no-drag>
      <div className="absolute inset-0 bg-black/45" data-testid="vault-dialog-dim" onClick={onClose} />
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        className="vault-dialog relative flex max-h-[90vh] flex-col rounded-xl border text-xs shadow-lg"
        style={{ width, maxWidth: "calc(100vw - 32px)" }}
      >
        <header className="flex items-center justify-between px-4 pb-2 pt-3">
          <h2 id={titleId} className="flex items-center gap-2 text-[14px] font-semibold">
            {icon}
            {title}
          </h2>
          <button type="button" aria-label={t("a11y.close")} className="dialog-quiet-button rounded p-1" onClick={onClose}>
            <X size={14} />
          </button>
        </header>
        <div className="flex flex-1 flex-col gap-3 overflow-y-auto px-4 pb-4">{children}</div>
      </div>
    </div>
  );
}

/** A field's caption above it. */
export function FieldCaption({ htmlFor, children }: { htmlFor: string; children: ReactNode }) {
  return (
    <label htmlFor={htmlFor} className="dialog-caption mb-1 block text-[10px] font-semibold uppercase">
      {children}
    </label>
  );
}
