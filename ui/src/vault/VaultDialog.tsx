import { X } from "lucide-react";
import { useId, type ReactNode } from "react";

import { useLangStore } from "../i18n/langStore";
import { ModalLayer } from "../widgets/ModalLayer";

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

  return (
    <ModalLayer onDismiss={onClose} onEnter={enterSaves ? onSave : undefined} dimTestId="vault-dialog-dim">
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
    </ModalLayer>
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
